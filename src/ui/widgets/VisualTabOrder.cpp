#include "ui/widgets/VisualTabOrder.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace VisualTabOrder {

namespace {

// Controls whose tops differ by less than this stand in one row (a label and its box, say).
constexpr int rowTolerance = 8;

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The children of container in reading order: rows by their top, each row from left to right.
std::vector<QWidget *> readingOrder(QWidget *container)
{
    std::vector<QWidget *> children;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            children.push_back(child);
    }
    std::stable_sort(
        children.begin(), children.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    std::vector<QWidget *> ordered;
    for (size_t start = 0; start < children.size();) {
        size_t end = start + 1;
        while (end < children.size() && children[end]->y() - children[start]->y() < rowTolerance)
            ++end;
        std::stable_sort(children.begin() + long(start), children.begin() + long(end),
            [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered.insert(ordered.end(), children.begin() + long(start), children.begin() + long(end));
        start = end;
    }
    return ordered;
}

void chainUp(const std::vector<QWidget *> &chain)
{
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void collect(QWidget *widget, std::vector<QWidget *> &chain)
{
    if (takesTab(widget) && !qobject_cast<QTabWidget *>(widget) && !qobject_cast<QScrollArea *>(widget)) {
        chain.push_back(widget); // a control; what it is built of is its own business
        return;
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // The pages are ordered among themselves; the tab control then takes its place in the
        // outer order as one piece, its tab row first.
        std::vector<QWidget *> pages;
        for (int page = 0; page < tabs->count(); ++page)
            collect(tabs->widget(page), pages);
        chainUp(pages);
        chain.push_back(tabs);
        return;
    }
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        if (area->widget())
            collect(area->widget(), chain);
        return;
    }
    for (QWidget *child : readingOrder(widget))
        collect(child, chain);
}

} // namespace

void apply(QWidget *root)
{
    std::vector<QWidget *> chain;
    for (QWidget *child : readingOrder(root))
        collect(child, chain);
    chainUp(chain);
}

} // namespace VisualTabOrder
