#pragma once

#include "RecordingDialogs.h"
#include "TempHome.h"
#include "store/SettingsStore.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <type_traits>
#include <vector>

// A fresh settings store and a main window on it, as at a first start, with recording dialogs.
struct WindowFixture {
    WindowFixture() { start(); }

    // Closes the window, which runs its shut-down, and starts a new one on the same store.
    void restart()
    {
        window->close();
        window.reset();
        start();
    }

    // The control of that name. A name the window does not have fails the test, naming the
    // control; the test then goes on with a stand-in of the same type, so it ends without a crash.
    template <typename T> T *find(const QString &name) const
    {
        if (T *control = window->findChild<T *>(name))
            return control;
        QTest::qFail(
            qPrintable(QStringLiteral("the window has no control %1").arg(name)), __FILE__, __LINE__);
        return standIn<T>();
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

private:
    void start()
    {
        auto recording = std::make_unique<RecordingDialogs>();
        dialogs = recording.get();
        window = std::make_unique<MainWindow>(std::move(recording));
    }

    template <typename T> T *standIn() const
    {
        if constexpr (std::is_same_v<T, QAbstractButton>) {
            return standIn<QPushButton>();
        } else {
            auto *control = new T;
            m_standIns.emplace_back(control);
            return control;
        }
    }

    mutable std::vector<std::unique_ptr<QObject>> m_standIns;
};
