// The preview button of one loop of a preset: ▶ plays the loop from the card through the PreviewPlayer,
// ■ stops it. It is enabled only while the loop holds audio and the player can play; otherwise its
// tooltip says why.
//
// A host widget creates one per loop, with the window's single PreviewPlayer, and gives it its place (the
// loop overview's control slot):
//     overview->setPlayButton(new PlayButton(player, preset, 1));
// The button follows the player (another preview starting, a preview ending, the output failing) and the
// preset's announcements (audio erased or restored) by itself; a host that learns of a change some other way
// calls updateState().
#pragma once

#include "Preset.h"

#include <QPointer>
#include <QString>
#include <QToolButton>

class PreviewPlayer;

class PlayButton : public QToolButton {
    Q_OBJECT

  public:
    static const QString playText; // "▶"
    static const QString stopText; // "■"
    static constexpr int SIZE = 26;

    PlayButton(PreviewPlayer& player, Preset& preset, int loopNum, QWidget* parent = nullptr);

    // Whether this button's loop is the one playing.
    bool isLoopPlaying() const;
    // Applies the enable rule, the symbol, the checked state and the tooltip.
    void updateState();
    // The tooltip of a disabled button: why it cannot play (empty while it can).
    QString disabledReason() const;

    const int loopNum;

  private:
    void toggle();

    PreviewPlayer& player_;
    QPointer<Preset> preset_;
};
