#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

// Runs show(), which opens a modal dialog of type Box and waits for it, and hands the dialog to
// answer once it is visible and active, so answer can look at it and close it. Returns what show()
// returns. A fault fails the test instead of hanging it: a dialog that answer leaves open is closed
// with -1 as soon as answer returns (or, when answer pressed a button by its shortcut, once that
// button has had its moment to click), and any modal dialog is closed with -1 when no Box has come
// within a while.
template <typename Box, typename Show> auto answerModal(const std::function<void(Box *)> &answer, Show show)
{
    constexpr int patience = 3000;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &answer] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        const QPointer<Box> held(box);
        const bool active = QTest::qWaitForWindowActive(box);
        if (active)
            answer(box);
        // A button that a shortcut pressed shows itself down for a moment before it clicks.
        if (held && held->isVisible()) {
            const auto buttons = held->template findChildren<QAbstractButton *>();
            if (std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); }))
                static_cast<void>(QTest::qWaitFor([&held] { return !held || !held->isVisible(); }, patience));
        }
        if (held && held->isVisible())
            held->done(-1);
        QVERIFY(active);
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &poll, [&poll] {
        if (!poll.isActive())
            return;
        poll.stop();
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(-1);
    });
    poll.start();
    giveUp.start(patience);
    return show();
}
