#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void keepIfLoaded(QList<QTranslator*>& installed, QTranslator* translator, bool loaded) {
    if (loaded && QCoreApplication::installTranslator(translator)) {
        installed.append(translator);
    } else {
        delete translator;
    }
}

// Tries the locale's UI languages in turn, each from its full name down to the language alone:
// de_AT finds brellum_de.qm.
void installFor(QList<QTranslator*>& installed, QCoreApplication& app, const QLocale& locale,
                const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    keepIfLoaded(installed, translator,
                 translator->load(locale, name, QStringLiteral("_"), folder));
}

} // namespace

QList<QTranslator*> installTranslations(QCoreApplication& app, const QString& resourceFolder,
                                        const QLocale& locale) {
    QList<QTranslator*> installed;
    // English plural forms underneath every language: a translator installed later is asked
    // first, so a language's own words win, and English texts read "1 sphere" in any locale.
    auto* english = new QTranslator(&app);
    keepIfLoaded(installed, english, english->load(QStringLiteral("brellum_en"), resourceFolder));
    installFor(installed, app, locale, QStringLiteral("qtbase"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installFor(installed, app, locale, QStringLiteral("brellum"), resourceFolder);
    return installed;
}
