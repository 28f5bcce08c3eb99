#pragma once
// The languages the program speaks: Qt's own words (dialogs, the command-line parser) and
// Brellum's, both chosen by the user's locale.
#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// Installs in `app` Brellum's English plural forms (brellum_en.qm), then Qt's translation for
// `locale` (from Qt's translations folder) and Brellum's own (brellum_<language>.qm), Brellum's
// from `resourceFolder`, each if there is one. The translators belong to `app`; returns those
// installed.
QList<QTranslator*> installTranslations(QCoreApplication& app, const QString& resourceFolder,
                                        const QLocale& locale = QLocale());
