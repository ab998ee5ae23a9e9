// The colours of the window's dark theme, chosen so that every text, enabled or not, stands out from what is
// drawn behind it by at least 4.5 : 1 (the contrast the Web Content Accessibility Guidelines ask of body
// text).
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace UiColours {

// Text on the dark pattern.
inline const QColor LIGHT_TEXT(0xE6, 0xE6, 0xE6);
// Text that says "nothing here" (an empty loop), dimmer than LIGHT_TEXT and still readable.
inline const QColor DIM_TEXT(0xB0, 0xB8, 0xBF);
// The maker's green of titles and captions.
inline const QColor ACCENT(0x91, 0xCA, 0x64);
// A disabled control: darker than an enabled one, its text still readable.
inline const QColor DISABLED_FACE(0x33, 0x37, 0x3D);
inline const QColor DISABLED_TEXT(0xD8, 0xDC, 0xE0);

// Light texts for a palette of widgets drawn on the dark pattern.
inline void onDarkPattern(QPalette& palette) {
    palette.setColor(QPalette::WindowText, LIGHT_TEXT);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DIM_TEXT);
}

// Disabled buttons and fields of the whole application read as disabled (dark) without fading their text
// away. Set on the application, not on the window: a widget with a style sheet of its own (the preset
// panels) does not pass its parent's palette on to its children.
inline void useDisabledLook() {
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorRole face : {QPalette::Button, QPalette::Base})
        palette.setColor(QPalette::Disabled, face, DISABLED_FACE);
    for (const QPalette::ColorRole text : {QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, text, DISABLED_TEXT);
    QApplication::setPalette(palette);
}

} // namespace UiColours
