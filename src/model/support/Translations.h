// The user's language: the application's own texts and Qt's (standard buttons and dialogs) translated into
// the language of the system's locale, which Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. English is
// the source language: without a translation for the locale every text stays as written in the code.
// Only Qt Core is used here, so the terminal tool installs the same translations as the window.
#pragma once

#include <QLocale>
#include <QString>

namespace translations {

// Loads the translations for `locale` and installs them in the running QCoreApplication, which must exist
// and outlive them. Returns true when the application's own texts are translated (false for English or a
// language without a translation). Call it once, before any text is shown.
bool install(const QLocale& locale = QLocale::system());

// The folder the application's compiled translations are read from (embedded in the program).
QString directory();

} // namespace translations
