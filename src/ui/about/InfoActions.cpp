/*
 * Opens the info window modally and opens the maker's two web pages through the desktop, showing
 * an hourglass meanwhile. It also builds the note that explains the two help arguments.
 */
#include "ui/about/InfoActions.h"

#include "ui/about/AboutWindow.h"
#include "ui/about/MakerInfo.h"
#include "ui/dialogs/WindowQuestions.h"
#include "ui/widgets/UrlOpener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// The hourglass for the whole screen for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void showAboutWindow(QWidget *parent)
{
    // Held by unique_ptr, the dialog is deleted when exec returns, even though it has a parent.
    const auto about = std::make_unique<AboutWindow>(parent);
    QRect area;
    // The dialog is centred on the parent's whole window including its frame, else on the primary
    // screen's free area; with neither, it stays where it would open.
    if (parent)
        area = parent->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        about->move(area.center() - about->rect().center());
    about->exec();
}

void openMakerPage(QWidget *parent, int index)
{
    static const char *const pages[] = {MakerInfo::homePage, MakerInfo::programPage};
    // Any index other than 0 or 1 does nothing.
    if (index < 0 || index >= int(std::size(pages)))
        return;
    const QUrl page(QString::fromUtf8(pages[index]));
    // The hourglass ends when the function returns; on failure it is reset first, so the box is
    // not shown under it.
    std::optional<WaitCursor> hourglass(std::in_place);
    if (openUrlOnDesktop(page))
        return;
    hourglass.reset();
    WindowQuestions::addressNotOpened(parent, page);
}

MsgBoxCall helpArgumentNote()
{
    const QChar cr = QLatin1Char('\r');
    MsgBoxCall note;
    // Lines are broken by a lone CR, and the two parts are separated by an empty line.
    note.prompt = QCoreApplication::translate("InfoActions", "Hilfedatei:") + cr
        + QCoreApplication::translate("InfoActions",
            "Ein Zeichenfolgenausdruck, der die Hilfedatei mit der kontextbezogenen Hilfe für das "
            "Dialogfeld angibt. Wenn Sie Hilfedatei angeben, müssen Sie auch Context angeben.")
        + cr + cr + QCoreApplication::translate("InfoActions", "Context :") + cr
        + QCoreApplication::translate("InfoActions",
            "Optional. Ein numerischer Ausdruck mit der Hilfekontextkennung, die der Autor der Hilfe "
            "für das entsprechende Hilfethema gegeben hat. Wenn Sie context angeben, müssen Sie auch "
            "helpfile angeben.");
    note.style = 0;
    note.title = QStringLiteral("Parlanto");
    note.wrapWidth = 400;
    return note;
}
