// One loop of a preset panel: room for the loop's play button, the loop's name, its duration and the
// thumbnail of its audio as it is on the card. It shows an empty loop as such, a recorded loop's duration
// at once and its thumbnail when the overview has been read.
#pragma once

#include "LoopOverview.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class OverviewThumbnail;
class QHBoxLayout;
class QLabel;

class LoopOverviewWidget : public QWidget {
    Q_OBJECT

  public:
    // Pixel columns of a thumbnail, and so the column count of every overview the window asks for.
    static constexpr int COLUMNS = 256;
    // Odd, so the zero line has a row of its own with as many rows above it as below.
    static constexpr int THUMBNAIL_HEIGHT = 35;

    enum class State { Empty, Pending, Ready };

    // loopNumber: 1 or 2.
    explicit LoopOverviewWidget(int loopNumber, QWidget* parent = nullptr);

    // The loop holds no audio: "empty" and a flat line.
    void showEmpty();
    // The loop holds audio of `frames` frames whose overview is still being read.
    void showPending(std::uint64_t frames);
    // The loop's overview; one of 0 frames shows the loop as empty.
    void showOverview(const LoopOverview& overview);

    // The slot at the left for the loop's play/stop button (a QToolButton fits); empty until one is added.
    QHBoxLayout* controls() const { return controls_; }
    // The play button is described by the loop's duration ("4.0 seconds").
    void setPlayButton(QWidget* button);
    QWidget* playButton() const { return playButton_; }

    // The preset's title as its panel shows it: the thumbnail is named after it and the loop for screen
    // readers ("VERSE loop 1: 4.0 seconds, peak -6 dB").
    void setSubject(const QString& title);

    State state() const { return state_; }
    int loopNumber() const { return loopNumber_; }
    // What the thumbnail shows while Ready.
    const LoopOverview& overview() const;

    QLabel* caption = nullptr;       // "LOOP 1"
    QLabel* durationLabel = nullptr; // "0:04.0", or "empty"
    OverviewThumbnail* thumbnail = nullptr;

  private:
    void showDuration(std::uint64_t frames);
    void setDurationDim(bool dim);
    void updateAccessibleTexts();

    const int loopNumber_;
    State state_ = State::Empty;
    bool durationDim_ = false;
    QWidget* controlsArea_ = nullptr;
    QHBoxLayout* controls_ = nullptr;
    QWidget* playButton_ = nullptr;
    QString subject_;
    std::uint64_t frames_ = 0;
};
