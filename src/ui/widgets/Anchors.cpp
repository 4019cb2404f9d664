/*
 * Anchors records the area's size at construction and each widget's geometry when it is attached.
 * Every resize of the area calls apply, which recomputes all widgets from those bases, so repeated
 * resizes never accumulate rounding.
 */
#include "ui/widgets/Anchors.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

Anchors::Anchors(QWidget *area)
    : QObject(area)
    , m_area(area)
    , m_base(area->size())
{
    area->installEventFilter(this);
}

void Anchors::attach(QWidget *widget, Edges edges)
{
    if (widget)
        m_anchors.push_back({widget, widget->geometry(), edges});
}

void Anchors::apply()
{
    const int dx = m_area->width() - m_base.width();
    const int dy = m_area->height() - m_base.height();
    // Rounded half away from zero: a share of 0.5 of 101 is 51, and of -3 is -2.
    const auto share = [](qreal part, int growth) { return int(std::lround(part * growth)); };
    for (const Anchor &anchor : m_anchors) {
        const QRect &b = anchor.base;
        const Edges &e = anchor.edges;
        anchor.widget->setGeometry(QRect(QPoint(b.left() + share(e.left, dx), b.top() + share(e.top, dy)),
            QPoint(b.right() + share(e.right, dx), b.bottom() + share(e.bottom, dy))));
    }
}

bool Anchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}
