/*
 * afterFirstFrame hands the work to a FirstPaint owned by the window, which watches the window's
 * events. On the first Paint it stops watching, queues the work on a zero timer, runs it and
 * deletes itself.
 */
#include "ui/widgets/AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget &window, std::function<void()> work)
        : QObject(&window)
        , m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so later paints queue nothing and the work runs once.
            watched->removeEventFilter(this);
            // Queued behind the rest of the frame's painting and its flush.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget &window, std::function<void()> work)
{
    new FirstPaint(window, std::move(work));
}
