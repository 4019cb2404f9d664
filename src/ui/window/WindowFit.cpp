#include "ui/window/WindowFit.h"

#include "ui/widgets/Anchors.h"
#include "ui_MainWindow.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace WindowFit {

namespace {

// The bottom row of buttons: its top in the form and its height.
constexpr int rowTop = 474;
constexpr int rowHeight = clientSize.height() - rowTop;

// Moves child to newParent at the same place relative to the central widget's origin shifted by
// offset, keeping it hidden or shown as it was.
void moveTo(QWidget *child, QWidget *newParent, QPoint offset = {})
{
    const bool hidden = child->isHidden();
    const QRect geometry = child->geometry().translated(-offset);
    child->setParent(newParent);
    child->setGeometry(geometry);
    child->setHidden(hidden);
}

// A scroll area that asks for the whole of its form: the window's size hint is then the size at
// which the form shows without scroll bars. (A plain one asks for at most 36 x 24 lines.)
class FormArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->minimumSize() : QScrollArea::sizeHint(); }
};

void anchorForm(Ui::MainWindow &ui, QWidget *form)
{
    auto *anchors = new Anchors(form);
    const std::pair<QWidget *, Anchors::Edges> edges[] = {
        // Above the tabs: the title and prompt boxes widen, what stands right of them moves along.
        {ui.Frame_0_, Anchors::moveRight},
        {ui.lbl_Rückgabe, Anchors::growWide},
        {ui.Text_Titel, Anchors::growWide},
        {ui.Check_Title, Anchors::moveRight},
        {ui.Text_MSGBOX, Anchors::growWide},
        {ui.Label3_1_, Anchors::moveRight},
        {ui.Combo_Enter, Anchors::moveRight},
        {ui.SSTab, Anchors::growBoth},
        // "MsgBox": the frames widen, the code box takes the height, the symbols move right.
        {ui.Frame1, Anchors::growWide},
        {ui.Picture_SymbolSOLL, {0.5, 0, 0.5, 0}},
        {ui.Frame3, Anchors::growWide},
        {ui.txt_Ergebnis_0_, Anchors::growBoth},
        {ui.Frame2, {1, 0, 1, 1}},
        // "InputBox"
        {ui.Frame4_0_, Anchors::growWide},
        {ui.Frame6, Anchors::growWide},
        // The picture of the screen and the two positions beside it move as one.
        {ui.Label7_1_, Anchors::moveRight},
        {ui.txt_YPos, Anchors::moveRight},
        {ui.Image2, Anchors::moveRight},
        {ui.Label7_0_, Anchors::moveRight},
        {ui.txt_XPos, Anchors::moveRight},
        {ui.txt_Ergebnis_1_, Anchors::growBoth},
        // "If... Then"
        {ui.Frame4_1_, Anchors::growWide},
        {ui.Frame_1_, Anchors::growWide},
        {ui.Frame5, Anchors::growWide},
        {ui.Text_Bedinung, Anchors::growWide},
        {ui.PictureLogo_0_, Anchors::moveDown},
        {ui.Label6, Anchors::moveDown},
        // "Definition" and "meine Codes"
        {ui.Text1, Anchors::growBoth},
        {ui.Liste_Lager, Anchors::growBoth},
        {ui.Label_0_, {0, 1, 1, 1}},
        {ui.Check_VBCodeListe, Anchors::moveDown},
        {ui.Check_Memory, Anchors::moveDown},
        {ui.cmd_Löschen, {1, 1, 1, 1}},
    };
    for (const auto &[widget, edge] : edges)
        anchors->attach(widget, edge);
}

} // namespace

void arrange(Ui::MainWindow &ui, QMainWindow &window)
{
    QWidget *central = window.centralWidget();
    central->resize(clientSize);

    auto *area = new FormArea(central);
    area->setObjectName(QStringLiteral("formArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus); // its controls take the focus, and it scrolls to them
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("form"));
    const QSize formSize(clientSize.width(), rowTop);
    form->setMinimumSize(formSize);
    form->resize(formSize);

    auto *row = new QWidget(central);
    row->setObjectName(QStringLiteral("buttonRow"));
    row->setFixedHeight(rowHeight);
    row->resize(clientSize.width(), rowHeight);

    QWidget *const rowWidgets[] = {ui.Logo, ui.cmd_Test, ui.cmd_Copy, ui.cmd_Ende};
    const QList<QWidget *> children = central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child == area || child == row)
            continue;
        if (std::find(std::begin(rowWidgets), std::end(rowWidgets), child) != std::end(rowWidgets))
            moveTo(child, row, QPoint(0, rowTop));
        else
            moveTo(child, form);
    }
    area->setWidget(form);
    anchorForm(ui, form);

    // The buttons keep their widths; the close button keeps to the right end.
    auto *rowAnchors = new Anchors(row);
    rowAnchors->attach(ui.cmd_Ende, Anchors::moveRight);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area, 1);
    layout->addWidget(row);
    layout->activate();

    // Never narrower than the base width, so the bottom row keeps its captions whole and the form
    // scrolls sideways at most by a scroll bar's width; low enough for the smallest common screens,
    // where the form scrolls.
    window.setMinimumSize(clientSize.width(), baseSize(window).height() - rowTop + 120);
}

QSize baseSize(QMainWindow &window)
{
    // The menu bar takes the height the window's layout gives it, which with some styles is more
    // than its own size hint (the Windows styles leave a pixel below it), and its font is set when
    // it is polished.
    window.menuBar()->ensurePolished();
    return window.sizeHint();
}

QSize fitted(const QSize &base, const QMargins &frame, const QRect &available, int scrollBarExtent)
{
    const QSize room = available.size().shrunkBy(frame);
    QSize size = base;
    if (size.height() > room.height()) {
        size.setHeight(room.height());
        size.rwidth() += scrollBarExtent;
    }
    return size.boundedTo(room);
}

void fitToScreen(QMainWindow &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    // At a scale such as 1.5 Qt rounds each edge of the window to the screen's pixels, and the
    // window may come out a screen pixel smaller than asked for: the form would scroll by it.
    const qreal ratio = screen->devicePixelRatio();
    const QSize base = baseSize(window) + (ratio != std::floor(ratio) ? QSize(1, 1) : QSize(0, 0));
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    window.resize(
        fitted(base, frame, screen->availableGeometry(), scrollBar).expandedTo(window.minimumSize()));
}

} // namespace WindowFit
