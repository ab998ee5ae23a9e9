// The window's images at the resolution of the screen: a screen scaled to 150 % or more draws the image's
// NAME@2x.png beside it (the same drawing at twice the size), so the logo and the background stay sharp.
#pragma once

#include "Installation.h"

#include <QApplication>
#include <QBrush>
#include <QFileInfo>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace UiImages {

// The image assets/NAME.png (or NAME@2x.png on a scaled screen) drawn at `size` device-independent
// pixels; a height alone (width 0) keeps the image's proportions.
inline QPixmap sized(const QString& name, QSize size, qreal ratio = qApp->devicePixelRatio()) {
    const QString plain = Installation::resource_path(QStringLiteral("assets/%1.png").arg(name));
    const QString doubled = Installation::resource_path(QStringLiteral("assets/%1@2x.png").arg(name));
    QPixmap source(ratio >= 1.5 && QFileInfo::exists(doubled) ? doubled : plain);
    if (source.isNull()) return source;
    const QSize device = (QSizeF(size) * ratio).toSize();
    QPixmap pixmap = device.width() > 0
                         ? source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : source.scaledToHeight(device.height(), Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// A background tile of `size` device-independent pixels.
inline QBrush tile(const QString& name, QSize size) {
    return QBrush(sized(name, size));
}

} // namespace UiImages
