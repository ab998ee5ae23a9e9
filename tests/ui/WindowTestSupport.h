// What the window's test programs share around each test.
#pragma once

#include "CardImage.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "TestDialogs.h"

#include <QProcess>
#include <QStringList>

#include <memory>

// Closes what a window test opened: the window first (its overview reader and player use the card's model),
// then the model the connection holds, then the card image; the dialogs' answers are forgotten. Returns the
// dialogs the test did not expect, for the test to fail on.
inline QStringList closeWindowAndCard(std::unique_ptr<LMainWindow>& window, std::unique_ptr<CardImage>& card,
                                      TestDialogs& dialogs) {
    window.reset();
    connection.closeLooper();
    connection.preset = nullptr;
    connection.looper = nullptr;
    connection.looperOwner.reset();
    card.reset();
    const QStringList unexpected = dialogs.unexpected;
    dialogs.clearAnswers();
    return unexpected;
}

// A sound made by SoX from a synth line and effects, 44.1 kHz stereo, 16 bits.
inline QString makeSynth(const QString& dir, const QString& name, const QStringList& synthAndEffects) {
    const QString path = dir + QLatin1Char('/') + name;
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              QStringList{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                          QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
                          QStringLiteral("2"), path} +
                  synthAndEffects);
    if (!sox.waitForFinished(60000) || sox.exitCode() != 0) return QString();
    return path;
}
