// What the window's test programs share around each test.
#pragma once

#include "CardImage.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "TestDialogs.h"

#include <QMap>
#include <QMenu>
#include <QMenuBar>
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

// The keyboard mark of a menu text: the character after a single '&' ("&&" is an ampersand), lower-cased,
// or nothing.
inline QChar menuMnemonic(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// What is wrong with the keyboard marks of a menu bar: a menu title or an entry of a menu without one, or two
// in the same menu (or on the bar) with the same. Empty when every one can be reached by its own letter.
inline QStringList menuMnemonicProblems(QMenuBar& bar) {
    QStringList problems;
    const auto checkGroup = [&problems](const QString& where, const QList<QAction*>& actions) {
        QMap<QChar, QString> taken;
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QChar mark = menuMnemonic(a->text());
            if (mark.isNull()) {
                problems << QStringLiteral("%1: \"%2\" has no mnemonic").arg(where, a->text());
            } else if (taken.contains(mark)) {
                problems << QStringLiteral("%1: \"%2\" and \"%3\" share '%4'")
                                .arg(where, taken.value(mark), a->text(), QString(mark));
            } else {
                taken.insert(mark, a->text());
            }
        }
    };
    checkGroup(QStringLiteral("menu bar"), bar.actions());
    for (QAction* title : bar.actions()) {
        if (!title->menu()) continue;
        // Entries that change their words on opening (Undo "...") show their opened words.
        emit title->menu()->aboutToShow();
        checkGroup(title->text(), title->menu()->actions());
    }
    return problems;
}
