#include "ui/dialogs/VbDialogs.h"
#include "ui/dialogs/VbInputBox.h"
#include "ui/dialogs/VbMessageBox.h"

#ifdef Q_OS_WIN
#include "ui/dialogs/NativeMessageBox.h"
#endif

namespace {

// The real dialogs: each call shows its box modally and waits for the answer.
class QtVbDialogs : public VbDialogs {
public:
    int msgBox(QWidget *parent, const MsgBoxCall &call) override
    {
#ifdef Q_OS_WIN
        // On Windows every message box is the system's own, as VBA's MsgBox shows it; Parlanto's
        // own only where Windows cannot show one.
        if (const std::optional<int> result = showNativeMessageBox(parent, call))
            return *result;
#endif
        VbMessageBox box(call, parent);
        return box.exec();
    }

    std::optional<QString> inputBox(QWidget *parent, const InputBoxCall &call) override
    {
        VbInputBox box(call, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.value();
    }
};

} // namespace

std::unique_ptr<VbDialogs> makeVbDialogs()
{
    return std::make_unique<QtVbDialogs>();
}
