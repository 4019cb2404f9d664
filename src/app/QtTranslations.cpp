#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <utility>

bool installQtGermanTranslations(QCoreApplication &application)
{
    QStringList folders;
#ifdef Q_OS_WIN
    // On Windows Qt's German texts come along in a folder beside the program, as Qt's DLLs do.
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#endif
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&application);
    for (const QString &folder : std::as_const(folders)) {
        if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}
