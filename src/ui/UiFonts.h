// The font names of the window's controls.
#pragma once

#include <QFont>
#include <QString>

namespace UiFonts {

// The family of assets/SourceCodePro-Regular.ttf, which the main window adds to the application.
inline const QString SOURCE_CODE_PRO = QStringLiteral("Source Code Pro");

// "Source Code Pro" at the inherited size (no point size of its own).
inline QFont sourceCodePro() {
    return QFont(SOURCE_CODE_PRO);
}

} // namespace UiFonts
