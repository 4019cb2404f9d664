#include "ui/widgets/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace FramePlacement {

namespace {

QMargins marginsOf(const QWindow *window)
{
    return window ? window->frameMargins() : QMargins();
}

// Watches a window until the window manager has given it its frame, and places the window again
// when that frame is not the one it was placed for.
class Replacement : public QObject {
public:
    Replacement(
        QWidget *window, const QMargins &expected, std::function<QPoint(const QMargins &)> framePosition)
        : QObject(window)
        , m_window(window)
        , m_expected(expected)
        , m_framePosition(std::move(framePosition))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move))
            check();
        return false;
    }

private:
    void check()
    {
        const QMargins real = marginsOf(m_window->windowHandle());
        if (!m_window->isVisible() || real.isNull())
            return; // no frame yet
        // Only the first frame counts: later moves are the user's.
        m_window->removeEventFilter(this);
        if (real != m_expected)
            m_window->move(m_framePosition(real));
        deleteLater();
    }

    QWidget *m_window;
    QMargins m_expected;
    std::function<QPoint(const QMargins &)> m_framePosition;
};

} // namespace

QPoint keptInside(QPoint topLeft, const QSize &frameSize, const QRect &area)
{
    // Right and bottom first, so that a frame larger than the area ends at its left and top edges.
    topLeft.setX(qMax(area.left(), qMin(topLeft.x(), area.left() + area.width() - frameSize.width())));
    topLeft.setY(qMax(area.top(), qMin(topLeft.y(), area.top() + area.height() - frameSize.height())));
    return topLeft;
}

QPoint centred(const QSize &frameSize, const QRect &area)
{
    const QPoint corner(area.left() + (area.width() - frameSize.width()) / 2,
        area.top() + (area.height() - frameSize.height()) / 2);
    return keptInside(corner, frameSize, area);
}

QMargins expectedMargins(const QWidget *window)
{
    if (const QMargins own = marginsOf(window->windowHandle()); !own.isNull())
        return own;
    if (const QWidget *parent = window->parentWidget()) {
        if (const QMargins parents = marginsOf(parent->window()->windowHandle()); !parents.isNull())
            return parents;
    }
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other != window->windowHandle() && other->isVisible() && !marginsOf(other).isNull())
            return marginsOf(other);
    }
    return {};
}

void place(QWidget *window, const std::function<QPoint(const QMargins &)> &framePosition)
{
    const QMargins expected = expectedMargins(window);
    const QPoint corner = framePosition(expected);
    // Before the window exists on the screen, a move places its frame; later it places the client
    // area, as long as the window has no frame.
    if (window->testAttribute(Qt::WA_WState_Created))
        window->move(corner + QPoint(expected.left(), expected.top()));
    else
        window->move(corner);
    new Replacement(window, expected, framePosition);
}

} // namespace FramePlacement
