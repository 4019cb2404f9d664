/*
 * openUrlOnDesktop calls the opener held in one function-local static when one is set, and
 * QDesktopServices otherwise.
 */
#include "ui/widgets/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {
UrlOpener &currentOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

bool openUrlOnDesktop(const QUrl &url)
{
    const UrlOpener &opener = currentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

UrlOpener replaceUrlOpener(UrlOpener opener)
{
    // Hands back the previous opener.
    return std::exchange(currentOpener(), std::move(opener));
}
