/*
 * Opens a help file with the desktop's handler once it is known to be a file, and turns each
 * failure into a translated message that names the native path.
 */
#include "ui/dialogs/HelpFile.h"

#include "ui/widgets/UrlOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpFile {

QString open(const QString &helpFile)
{
    if (helpFile.isEmpty())
        return {};
    const QFileInfo file(helpFile);
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    // A directory of that name counts as not found, too.
    if (!file.isFile())
        return QCoreApplication::translate("HelpFile", "Die Hilfedatei wurde nicht gefunden:\n%1").arg(path);
    if (!openUrlOnDesktop(QUrl::fromLocalFile(file.absoluteFilePath())))
        return QCoreApplication::translate("HelpFile", "Die Hilfedatei konnte nicht geöffnet werden:\n%1")
            .arg(path);
    return {};
}

} // namespace HelpFile
