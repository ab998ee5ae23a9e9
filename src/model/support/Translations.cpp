// Installs the translators of the application's texts and of Qt's own; see Translations.h.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The compiled translations are embedded in the model library as a Qt resource; a static library's
// resources are registered only when asked for by name.
static void initTranslationResources() {
    Q_INIT_RESOURCE(vorendal_translations);
}

namespace translations {

QString directory() {
    return QStringLiteral(":/i18n");
}

bool install(const QLocale& locale) {
    initTranslationResources();
    // Owned by the application object, so they live as long as the texts they translate.
    auto* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    const bool translated = own->load(locale, QStringLiteral("vorendal"), QStringLiteral("_"), directory());
    if (translated)
        QCoreApplication::installTranslator(own);
    else
        delete own;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    // Qt's texts (the standard buttons' "Cancel", "Yes", "No", the file dialogs), where Qt's translations
    // are installed; English otherwise.
    auto* qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtDir))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return translated;
}

} // namespace translations
