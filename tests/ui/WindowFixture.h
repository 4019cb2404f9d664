#pragma once

#include "TempHome.h"
#include "gen/LiveTest.h"
#include "store/SettingsStore.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <variant>
#include <vector>

// Dialogs that record what the window asks them to show and answer at once. Each call also notes
// what txt_Ergebnis(0) held at that moment, so a test can tell whether the code was written before
// or after the dialog.
class RecordingDialogs : public VbDialogs {
public:
    using Call = std::variant<MsgBoxCall, InputBoxCall>;

    int msgBox(QWidget *parent, const MsgBoxCall &call) override
    {
        calls.emplace_back(call);
        resultsWhenShown.push_back(resultText(parent));
        return 1;
    }
    std::optional<QString> inputBox(QWidget *parent, const InputBoxCall &call) override
    {
        calls.emplace_back(call);
        resultsWhenShown.push_back(resultText(parent));
        return QStringLiteral("answer");
    }

    std::vector<MsgBoxCall> msgBoxes() const
    {
        std::vector<MsgBoxCall> found;
        for (const Call &call : calls) {
            if (const auto *box = std::get_if<MsgBoxCall>(&call))
                found.push_back(*box);
        }
        return found;
    }
    std::vector<InputBoxCall> inputBoxes() const
    {
        std::vector<InputBoxCall> found;
        for (const Call &call : calls) {
            if (const auto *box = std::get_if<InputBoxCall>(&call))
                found.push_back(*box);
        }
        return found;
    }

    std::vector<Call> calls;
    QStringList resultsWhenShown;

private:
    static QString resultText(QWidget *parent)
    {
        const auto *result
            = parent ? parent->findChild<QPlainTextEdit *>(QStringLiteral("txt_Ergebnis(0)")) : nullptr;
        return result ? result->toPlainText() : QString();
    }
};

// A fresh settings store and a main window on it, as at a first start, with recording dialogs.
struct WindowFixture {
    WindowFixture()
    {
        auto recording = std::make_unique<RecordingDialogs>();
        dialogs = recording.get();
        window = std::make_unique<MainWindow>(std::move(recording));
    }

    template <typename T> T *find(const QString &name) const
    {
        T *widget = window->findChild<T *>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QRadioButton *option(const QString &name) const { return find<QRadioButton>(name); }
    QCheckBox *checkBox(const QString &name) const { return find<QCheckBox>(name); }
    QLineEdit *lineEdit(const QString &name) const { return find<QLineEdit>(name); }
    QPlainTextEdit *textBox(const QString &name) const { return find<QPlainTextEdit>(name); }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    QComboBox *titleBox() const { return find<QComboBox>(QStringLiteral("Text_Titel")); }
    QTabWidget *tabs() const { return find<QTabWidget>(QStringLiteral("SSTab")); }

    QString result(int index) const
    {
        return textBox(QStringLiteral("txt_Ergebnis(%1)").arg(index))->toPlainText();
    }
    // Puts a marker into both result boxes, so that any later run that writes code shows.
    void markResults() const
    {
        for (int i = 0; i < 2; ++i)
            textBox(QStringLiteral("txt_Ergebnis(%1)").arg(i))->setPlainText(QStringLiteral("marker"));
    }
    bool resultsRewritten() const
    {
        return result(0) != QStringLiteral("marker") && result(1) != QStringLiteral("marker");
    }

    TempHome home; // before the window: start-up reads the store
    SettingsStore store;
    RecordingDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};
