/*
 * Loads Qt's Russian qtbase catalogue from Qt's translation folder into a translator owned by the
 * application object, installing nothing when no application exists or the file does not load.
 */
#include "common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool InstallRussianTranslations() {
    if (!QCoreApplication::instance()) {
        return false;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase holds the widgets' and print support's texts.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(u"qtbase_ru"_s, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
