#include "ui/dialogs/NativeMessageBox.h"

#include "ui/dialogs/HelpFile.h"

#include <QGuiApplication>
#include <QWidget>
#include <string>
#include <utility>
#include <windows.h>

namespace {

// The help file of the box on screen. Windows hands the help callback only the box and the
// context number; the box is modal on this thread, so one box at a time asks for help. A box
// opened from the help (the failure note) has no Help button and does not change it.
const QString *helpFileOnScreen = nullptr;

void CALLBACK showHelp(LPHELPINFO info)
{
    if (!helpFileOnScreen)
        return;
    const QString failure = HelpFile::open(*helpFileOnScreen);
    if (failure.isEmpty())
        return;
    const std::wstring text = failure.toStdWString();
    MessageBoxW(static_cast<HWND>(info->hItemHandle), text.c_str(), L"Parlanto", MB_OK | MB_ICONWARNING);
}

} // namespace

std::optional<int> showNativeMessageBox(QWidget *parent, const MsgBoxCall &call)
{
    // Only where Qt shows its windows as windows of Windows; the offscreen platform has none to
    // own the box, nor a user to answer it.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    const std::wstring prompt = call.prompt.toStdWString();
    // An empty title stays an empty title bar: a null caption would show "Fehler".
    const std::wstring title = call.title.toStdWString();

    MSGBOXPARAMSW params{};
    params.cbSize = sizeof params;
    params.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    params.lpszText = prompt.c_str();
    params.lpszCaption = title.c_str();
    params.dwStyle = static_cast<DWORD>(call.style);
    params.dwContextHelpId
        = call.helpContext ? static_cast<DWORD_PTR>(static_cast<qint64>(*call.helpContext)) : 0;
    params.lpfnMsgBoxCallback = showHelp;
    // The buttons in the language of the system, as VBA shows them.
    params.dwLanguageId = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

    const QString helpFile = call.helpFile.value_or(QString());
    const QString *const outer = std::exchange(helpFileOnScreen, &helpFile);
    const int result = MessageBoxIndirectW(&params);
    helpFileOnScreen = outer;
    // 0 when the box could not be made, -1 when its dialog could not.
    if (result <= 0)
        return std::nullopt;
    return result;
}
