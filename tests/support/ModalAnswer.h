#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs show(), which opens a modal dialog of type Box and waits for it, and hands the dialog to
// answer once it is visible and active, so answer can look at it and close it. A dialog that
// answer leaves open is closed with -1 after a while, so a fault fails the test instead of
// hanging it. Returns what show() returns.
template <typename Box, typename Show> auto answerModal(const std::function<void(Box *)> &answer, Show show)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        QVERIFY(QTest::qWaitForWindowActive(box));
        answer(box);
        QTimer::singleShot(3000, box, [box = QPointer<Box>(box)] {
            if (box && box->isVisible())
                box->done(-1);
        });
    });
    poll->start();
    return show();
}
