// Where a mouse event happened, in the receiving widget's coordinates, for Qt 6 and Qt 5 alike.
#pragma once

#include <QMouseEvent>
#include <QPoint>

inline QPoint mousePosition(const QMouseEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position().toPoint();
#else
    return event.pos();
#endif
}
