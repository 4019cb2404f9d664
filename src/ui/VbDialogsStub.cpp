#include "VbDialogs.h"

// Placeholder until the real dialogs land; keeps the libraries linkable.
namespace {
class NoDialogs : public VbDialogs
{
public:
    int msgBox(QWidget *, const MsgBoxCall &) override { return 1; }
    std::optional<QString> inputBox(QWidget *, const InputBoxCall &) override { return std::nullopt; }
};
} // namespace

std::unique_ptr<VbDialogs> makeVbDialogs() { return std::make_unique<NoDialogs>(); }
