/*
 * Shows one loop as a row: room for a play button, the caption, the duration and a thumbnail of
 * the audio. The row is in one of three states, empty, pending or ready, and showEmpty,
 * showPending and showOverview are the ways into them. Each sets the state and frame count first,
 * then the label and thumbnail, and last the accessible texts, which are worked out from all of
 * these. A title or play button set later refreshes those texts without touching the state.
 */
#include "LoopOverviewWidget.h"

#include "AccessibleNames.h"
#include "CardFacts.h"
#include "CardRules.h"
#include "OverviewThumbnail.h"
#include "UiFonts.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The size of a QToolButton with a small icon: the play button's place is kept free while it has none.
constexpr int CONTROLS_SIZE = 26;

} // namespace

LoopOverviewWidget::LoopOverviewWidget(int loopNumber, QWidget* parent)
    : QWidget(parent), loopNumber_(loopNumber) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    // The button's place has a minimum size of its own, so the caption and thumbnail do not shift
    // when a button is added.
    controlsArea_ = new QWidget(this);
    controlsArea_->setMinimumSize(CONTROLS_SIZE, CONTROLS_SIZE);
    controls_ = new QHBoxLayout(controlsArea_);
    controls_->setContentsMargins(0, 0, 0, 0);
    controls_->setSpacing(2);
    layout->addWidget(controlsArea_, 0, Qt::AlignVCenter);

    caption = new QLabel(QStringLiteral("LOOP %1").arg(loopNumber), this);
    caption->setFont(UiFonts::sourceCodePro());
    caption->setStyleSheet(QStringLiteral("color: #91CA64;"));
    layout->addWidget(caption, 0, Qt::AlignVCenter);

    durationLabel = new QLabel(this);
    durationLabel->setFont(UiFonts::sourceCodePro());
    durationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the longest loop the card can hold ("999:59.9") so the thumbnails line up.
    durationLabel->setMinimumWidth(
        durationLabel->fontMetrics().horizontalAdvance(QStringLiteral("999:59.9")));
    layout->addWidget(durationLabel, 0, Qt::AlignVCenter);

    thumbnail = new OverviewThumbnail(COLUMNS, THUMBNAIL_HEIGHT, this);
    layout->addWidget(thumbnail, 0, Qt::AlignVCenter);

    // Has to come last, as it writes to the duration label and the thumbnail made above.
    showEmpty();
}

// The layout gives the button controlsArea_ as its parent. The texts are refreshed at once because
// the button's description depends on the state already shown.
void LoopOverviewWidget::setPlayButton(QWidget* button) {
    controls_->addWidget(button);
    playButton_ = button;
    updateAccessibleTexts();
}

void LoopOverviewWidget::setSubject(const QString& title) {
    subject_ = title;
    updateAccessibleTexts();
}

void LoopOverviewWidget::updateAccessibleTexts() {
    namespace names = accessiblenames;
    switch (state_) {
    case State::Empty:
        thumbnail->setAccessibleName(names::emptyWaveform(subject_, loopNumber_));
        break;
    case State::Pending:
        thumbnail->setAccessibleName(names::pendingWaveform(subject_, loopNumber_, frames_));
        break;
    case State::Ready:
        // Reads the overview back from the thumbnail, so the thumbnail must have been given it
        // before this runs.
        thumbnail->setAccessibleName(names::waveform(subject_, loopNumber_, thumbnail->overview()));
        break;
    }
    if (playButton_)
        playButton_->setAccessibleDescription(state_ == State::Empty ? QString() : names::seconds(frames_));
}

const LoopOverview& LoopOverviewWidget::overview() const {
    return thumbnail->overview();
}

// The label has no style sheet before the first call, which therefore gets through even when dim
// equals the stored value.
void LoopOverviewWidget::setDurationDim(bool dim) {
    // A style sheet is parsed and the label polished again on every change: only when the look changes.
    if (dim == durationDim_ && !durationLabel->styleSheet().isEmpty()) return;
    durationDim_ = dim;
    durationLabel->setStyleSheet(dim ? QStringLiteral("color: #7A848C;") : QStringLiteral("color: #E6E6E6;"));
}

// Also brings back the bright colour, which showEmpty may have dimmed.
void LoopOverviewWidget::showDuration(std::uint64_t frames) {
    durationLabel->setText(cardrules::durationText(cardfacts::secondsOfFrames(double(frames))));
    setDurationDim(false);
}

void LoopOverviewWidget::showEmpty() {
    state_ = State::Empty;
    frames_ = 0;
    durationLabel->setText(QStringLiteral("empty"));
    setDurationDim(true);
    thumbnail->showEmpty();
    updateAccessibleTexts();
}

void LoopOverviewWidget::showPending(std::uint64_t frames) {
    state_ = State::Pending;
    frames_ = frames;
    showDuration(frames);
    thumbnail->showPending();
    updateAccessibleTexts();
}

void LoopOverviewWidget::showOverview(const LoopOverview& overview) {
    // An overview without audio is shown as an empty loop, so the ready state always has a
    // waveform to describe.
    if (!overview.holdsAudio()) {
        showEmpty();
        return;
    }
    state_ = State::Ready;
    frames_ = overview.frames;
    showDuration(overview.frames);
    thumbnail->showWaveform(overview);
    updateAccessibleTexts();
}
