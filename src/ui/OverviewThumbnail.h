// The small picture of a loop in a preset panel: per pixel column the lowest and highest sample of that
// stretch of the loop, drawn in the panel's green on a dark ground; a flat dim line for an empty loop, and
// a dotted line with a note while the picture is still being read from the card.
#pragma once

#include "LoopOverview.h"

#include <QWidget>

class QPainter;

class OverviewThumbnail : public QWidget {
    Q_OBJECT

  public:
    enum class Look { Empty, Pending, Waveform };

    // width: the pixel columns of the picture (the overviews' column count); height in pixels.
    OverviewThumbnail(int width, int height, QWidget* parent = nullptr);

    void showEmpty();
    void showPending();
    void showWaveform(const LoopOverview& overview);

    Look look() const { return look_; }
    const LoopOverview& overview() const { return overview_; }

    // The waveform alone, in `inner`, scaled as the thumbnail scales it (the library pane draws its files'
    // overviews with it).
    static void paintWaveform(QPainter& painter, const QRect& inner, const LoopOverview& overview);

    static const QColor WAVE;       // #91CA64, the panel titles' green
    static const QColor BACKGROUND; // the dark ground

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look look_ = Look::Empty;
    LoopOverview overview_;
};
