// The preview button of a loop.
#include "PlayButton.h"

#include "AccessibleNames.h"
#include "Preset.h"
#include "PreviewPlayer.h"
#include "UiFonts.h"

#include <QSignalBlocker>

const QString PlayButton::playText = QStringLiteral("\u25B6");
const QString PlayButton::stopText = QStringLiteral("\u25A0");

PlayButton::PlayButton(PreviewPlayer& player, Preset& preset, int loopNum, QWidget* parent)
    : QToolButton(parent), loopNum(loopNum), player_(player), preset_(&preset) {
    setFont(UiFonts::sourceCodePro());
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Square, the size the loop strip keeps free for it, whichever symbol it shows.
    setFixedSize(SIZE, SIZE);
    // Toggled rather than clicked: the accessibility bus's "Toggle" action changes the checked state without
    // a click, and must play and stop as a click does. (updateState() sets the state with signals blocked.)
    connect(this, &QToolButton::toggled, this, &PlayButton::toggle);
    connect(&player, &PreviewPlayer::playingChanged, this, &PlayButton::updateState);
    connect(&player, &PreviewPlayer::availabilityChanged, this, &PlayButton::updateState);
    connect(&preset, &Preset::audioChanged, this, &PlayButton::updateState);
    updateState();
}

bool PlayButton::isLoopPlaying() const {
    return preset_ && player_.isPlaying(preset_, loopNum);
}

QString PlayButton::disabledReason() const {
    if (!player_.available()) return player_.unavailableReason();
    if (!preset_ || loopNum < 1 || loopNum > 2 || !preset_->loopRec[std::size_t(loopNum - 1)])
        return tr("Loop %1 holds no audio.").arg(loopNum);
    return QString();
}

void PlayButton::updateState() {
    const bool playing = isLoopPlaying();
    const QString reason = disabledReason();
    setEnabled(reason.isEmpty());
    {
        const QSignalBlocker block(this);
        setChecked(playing);
    }
    setText(playing ? stopText : playText);
    // Named after the preset as its panel shows it, so that a screen reader tells the panels' buttons apart.
    setAccessibleName(accessiblenames::playButton(preset_ ? accessiblenames::panelTitle(*preset_) : QString(),
                                                  loopNum, playing));
    setToolTip(!reason.isEmpty() ? reason
               : playing         ? tr("Stop loop %1").arg(loopNum)
                                 : tr("Play loop %1 from the card").arg(loopNum));
}

void PlayButton::toggle() {
    if (isLoopPlaying()) {
        player_.stop();
    } else if (preset_ && preset_->parentLooper) {
        player_.play(*preset_->parentLooper, *preset_, loopNum);
    }
    updateState();
}
