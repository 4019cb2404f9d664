#pragma once

#include "gen/VbCalls.h"
#include "ui/dialogs/VbDialogs.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <variant>
#include <vector>

// Dialogs that record what they are asked to show and answer at once: OK to a message box,
// "answer" to an input box, unless a test chose other answers. Each call also notes what txt_Ergebnis(0) of
// the parent held at that moment, so a test can tell whether the code was written before or after the dialog.
class RecordingDialogs : public VbDialogs {
public:
    using Call = std::variant<MsgBoxCall, InputBoxCall>;

    int msgBox(QWidget *parent, const MsgBoxCall &call) override
    {
        calls.emplace_back(call);
        resultsWhenShown.push_back(resultText(parent));
        return msgBoxAnswer;
    }
    std::optional<QString> inputBox(QWidget *parent, const InputBoxCall &call) override
    {
        calls.emplace_back(call);
        resultsWhenShown.push_back(resultText(parent));
        return inputBoxAnswer;
    }

    std::vector<MsgBoxCall> msgBoxes() const { return callsOf<MsgBoxCall>(); }
    std::vector<InputBoxCall> inputBoxes() const { return callsOf<InputBoxCall>(); }

    std::vector<Call> calls;
    QStringList resultsWhenShown;
    int msgBoxAnswer = 1; // vbOK
    std::optional<QString> inputBoxAnswer = QStringLiteral("answer"); // nothing: Cancel

private:
    template <typename T> std::vector<T> callsOf() const
    {
        std::vector<T> found;
        for (const Call &call : calls) {
            if (const auto *box = std::get_if<T>(&call))
                found.push_back(*box);
        }
        return found;
    }

    static QString resultText(QWidget *parent)
    {
        const auto *result
            = parent ? parent->findChild<QPlainTextEdit *>(QStringLiteral("txt_Ergebnis(0)")) : nullptr;
        return result ? result->toPlainText() : QString();
    }
};
