// The application's texts in German for as long as the object lives, as translations::install() installs them
// for a German system locale; English again afterwards. For tests that check a text is translated: they pass
// only when the German translation holds it.
#pragma once

#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

class InGerman {
  public:
    InGerman() : installed_(translations::install(QLocale(QLocale::German, QLocale::Germany))) {}
    ~InGerman() {
        // The translators install() made are children of the application.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    InGerman(const InGerman&) = delete;
    InGerman& operator=(const InGerman&) = delete;

    // Whether the application's own German translation was found.
    bool installed() const { return installed_; }

  private:
    bool installed_;
};
