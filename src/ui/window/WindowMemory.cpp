/*
 * Remembers the main window's normal place and size and puts them back at the next start. The
 * constructor installs an event filter, so each Move and Resize runs follow(), which records the
 * frame corner and client size in m_normalFrame while the window is shown neither maximised nor
 * minimised. m_previousFrame holds the frame before the last size change, so eventFilter() can
 * undo a resize that arrives before the maximise itself. current() formats m_normalFrame and the
 * maximised flag with text(). restore() reads such text with parse() and checks it with fits()
 * before it changes anything.
 */
#include "ui/window/WindowMemory.h"

#include "ui/widgets/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>

WindowMemory::WindowMemory(QMainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    // Records nothing while the window is still hidden, so m_normalFrame stays invalid until it is
    // first shown, a case current() handles.
    follow();
}

QString WindowMemory::text(const Placement &placement)
{
    // Example: corner (100, 50), size 800×600, maximised gives "100 50 800 600 1".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(placement.frameCorner.x())
        .arg(placement.frameCorner.y())
        .arg(placement.size.width())
        .arg(placement.size.height())
        .arg(placement.maximised ? 1 : 0);
}

std::optional<WindowMemory::Placement> WindowMemory::parse(const QString &text)
{
    // Split on single spaces: a doubled space yields an empty part, whose toInt fails, so the text
    // is refused.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 5)
        return std::nullopt;
    int numbers[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Negative corners pass here; only fits() decides whether they lie on a screen.
    if (numbers[2] <= 0 || numbers[3] <= 0 || (numbers[4] != 0 && numbers[4] != 1))
        return std::nullopt;
    return Placement{QPoint(numbers[0], numbers[1]), QSize(numbers[2], numbers[3]), numbers[4] == 1};
}

bool WindowMemory::fits(
    const Placement &placement, const QMargins &frame, const QList<QRect> &screens, const QSize &minimum)
{
    if (placement.size.width() < minimum.width() || placement.size.height() < minimum.height())
        return false;
    // Example: size 800×600 with margins 8, 31, 8, 8 gives a whole frame of 816×639 at the stored
    // corner.
    const QRect whole(placement.frameCorner, placement.size.grownBy(frame));
    // The frame must lie within a single screen's area, so a frame spanning two adjacent screens
    // is refused even when all of it is visible.
    return std::any_of(
        screens.begin(), screens.end(), [&whole](const QRect &area) { return area.contains(whole); });
}

QString WindowMemory::current() const
{
    const bool maximised = m_window.windowState().testFlag(Qt::WindowMaximized);
    QRect normal = m_normalFrame;
    if (!normal.isValid()) {
        // Never shown: where it would have stood.
        normal = QRect(m_window.frameGeometry().topLeft(), m_window.size());
    }
    return text(Placement{normal.topLeft(), normal.size(), maximised});
}

bool WindowMemory::restore(const QString &stored)
{
    const std::optional<Placement> placement = parse(stored);
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QMargins frame = FramePlacement::expectedMargins(&m_window);
    if (!placement || !fits(*placement, frame, areas, m_window.minimumSize()))
        return false;
    // Resized first, so the placement below works with the stored size.
    m_window.resize(placement->size);
    if (placement->maximised) {
        // Placed once only: a later move would take a maximised window out of that state.
        m_window.move(placement->frameCorner);
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    } else {
        // The stored corner is already the frame's corner, so the margins passed in are ignored.
        FramePlacement::place(
            &m_window, [corner = placement->frameCorner](const QMargins &) { return corner; });
    }
    // Set directly because follow() ignores a window that is not shown yet, so current() gives
    // this frame even if the window is closed before it appears.
    m_normalFrame = QRect(placement->frameCorner, placement->size);
    return true;
}

bool WindowMemory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    // If the normal frame already has the maximised size when the state change arrives, follow()
    // recorded the window manager's resize, and m_previousFrame holds the frame from before it.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        follow();
    } else if (event->type() == QEvent::WindowStateChange && m_window.isMaximized()
        && m_normalFrame.size() == m_window.size() && m_previousFrame.isValid()) {
        // The window manager may resize the window before it says that it maximised it.
        m_normalFrame = m_previousFrame;
    }
    // Only observes: every event still reaches the window.
    return false;
}

void WindowMemory::follow()
{
    // The normal place is kept only while the window is shown in it; a maximised window reports
    // the place of its maximised frame.
    if (!m_window.isVisible() || (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    // The corner comes from the frame but the size from the client area, as Placement stores them.
    const QRect frame(m_window.frameGeometry().topLeft(), m_window.size());
    // Only a size change moves the old frame into m_previousFrame, so a plain move keeps the frame
    // from before the last resize.
    if (frame.size() != m_normalFrame.size())
        m_previousFrame = m_normalFrame;
    m_normalFrame = frame;
}
