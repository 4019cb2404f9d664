#include "ui/dialogs/VbDialogs.h"
#include "ui/dialogs/VbInputBox.h"
#include "ui/dialogs/VbMessageBox.h"

namespace {

// The real dialogs: each call shows its box modally and waits for the answer.
class QtVbDialogs : public VbDialogs {
public:
    int msgBox(QWidget *parent, const MsgBoxCall &call) override
    {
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
