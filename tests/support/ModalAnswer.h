#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs show(), which opens a modal dialog of type Box and waits for it, and hands the dialog to
// answer once it is visible and active, so answer can look at it and close it. Returns what show()
// returns. A fault fails the test instead of hanging it: a dialog that answer leaves open is closed
// with -1 after a while, and so is any modal dialog when no Box has come within that time.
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
        QTimer::singleShot(patience, box, [box = QPointer<Box>(box)] {
            if (box && box->isVisible())
                box->done(-1);
        });
        QVERIFY(QTest::qWaitForWindowActive(box));
        answer(box);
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
