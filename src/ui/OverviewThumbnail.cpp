/*
 * Draws a loop's thumbnail in one of three looks. The show methods only record the look and the
 * overview and request a repaint; paintEvent() then draws the ground, the frame and either a
 * centre line or the waveform. The waveform goes through the static paintWaveform(), which reads
 * no widget state, so other painters can share its scaling. The constructor also registers how
 * screen readers see the widget.
 */
#include "OverviewThumbnail.h"

#include "UiFonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

const QColor OverviewThumbnail::WAVE = QColor(0x91, 0xCA, 0x64);
const QColor OverviewThumbnail::BACKGROUND = QColor(0x12, 0x16, 0x1A);

namespace {

const QColor FRAME(0x3A, 0x44, 0x4C);
const QColor DIM(0x5C, 0x66, 0x6E);

// Loaded material sits in the 24-bit range; 32-bit material may go beyond it, and then its own peak is the
// full height.
constexpr double FULL_SCALE_24_BIT = 8388608.0;

// Screen readers see a thumbnail as a picture, named by its loop panel (see LoopOverviewWidget).
QAccessibleInterface* thumbnailAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("OverviewThumbnail") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Null tells Qt that this factory does not handle the class, so it goes on to the other
    // factories.
    return nullptr;
}

} // namespace

OverviewThumbnail::OverviewThumbnail(int width, int height, QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once per process, so many thumbnails install the factory a
    // single time.
    static const bool accessible = [] {
        QAccessible::installFactory(thumbnailAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    // One pixel of frame on each side, the columns inside.
    setFixedSize(width + 2, height);
}

void OverviewThumbnail::showEmpty() {
    look_ = Look::Empty;
    overview_ = {};
    update();
}

void OverviewThumbnail::showPending() {
    look_ = Look::Pending;
    overview_ = {};
    update();
}

void OverviewThumbnail::showWaveform(const LoopOverview& overview) {
    look_ = Look::Waveform;
    overview_ = overview;
    update();
}

void OverviewThumbnail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, BACKGROUND);
    p.setPen(FRAME);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // -1 to stay inside the widget.
    p.drawRect(all.adjusted(0, 0, -1, -1));

    const QRect inner = all.adjusted(1, 1, -1, -1);
    const int mid = inner.top() + (inner.height() - 1) / 2;
    switch (look_) {
    case Look::Empty:
        p.setPen(QPen(DIM, 1, Qt::DashLine));
        p.drawLine(inner.left() + 2, mid, inner.right() - 2, mid);
        return;
    case Look::Pending: {
        QColor dotted = WAVE;
        dotted.setAlpha(110);
        p.setPen(QPen(dotted, 1, Qt::DotLine));
        p.drawLine(inner.left() + 2, mid, inner.right() - 2, mid);
        QFont f(UiFonts::SOURCE_CODE_PRO);
        f.setPointSizeF(std::max(6.0, inner.height() / 4.0));
        p.setFont(f);
        p.setPen(DIM);
        const QString note = tr("reading card…");
        QRect box = p.fontMetrics().boundingRect(note).adjusted(-4, 0, 4, 0);
        box.moveCenter(inner.center());
        p.fillRect(box, BACKGROUND);
        p.drawText(box, Qt::AlignCenter, note);
        return;
    }
    case Look::Waveform:
        break;
    }
    paintWaveform(p, inner, overview_);
}

void OverviewThumbnail::paintWaveform(QPainter& p, const QRect& inner, const LoopOverview& overview) {
    const int mid = inner.top() + (inner.height() - 1) / 2;
    const auto& columns = overview.columns;
    if (columns.empty() || inner.width() <= 0) return;
    double peak = FULL_SCALE_24_BIT;
    // Converted to double before abs(), because the lowest 32-bit value has no positive
    // counterpart as an integer.
    for (const auto& c : columns)
        peak = std::max({peak, std::abs(double(c.min)), std::abs(double(c.max))});
    const double half = (inner.height() - 1) / 2;
    p.setPen(WAVE);
    const int width = inner.width();
    const std::size_t count = columns.size();
    for (int x = 0; x < width; ++x) {
        // The columns that fall in this pixel: exactly one when the widget is as wide as the overview.
        std::size_t from = std::size_t(x) * count / std::size_t(width);
        // At least one column per pixel: 256 columns in 100 pixels give pixel 0 columns 0 and 1,
        // while 2 columns in 4 pixels draw each column twice.
        std::size_t to = std::max(from + 1, std::size_t(x + 1) * count / std::size_t(width));
        std::int32_t lo = columns[from].min, hi = columns[from].max;
        for (std::size_t k = from + 1; k < to && k < count; ++k) {
            lo = std::min(lo, columns[k].min);
            hi = std::max(hi, columns[k].max);
        }
        // int() cuts toward zero, so the 0.5 takes the sample's sign to round both halves alike.
        // With 33 inner rows from 1, mid is 17 and half 16: a high of 4194304 at the 24-bit peak
        // gives row 9, a low of -4194304 row 25.
        const int top =
            std::clamp(mid - int(hi / peak * half + (hi >= 0 ? 0.5 : -0.5)), inner.top(), inner.bottom());
        const int bottom =
            std::clamp(mid - int(lo / peak * half + (lo >= 0 ? 0.5 : -0.5)), inner.top(), inner.bottom());
        p.drawLine(inner.left() + x, top, inner.left() + x, bottom);
    }
}
