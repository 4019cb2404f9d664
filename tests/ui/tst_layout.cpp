// The main window's captions fit the room they have, with the fonts of this machine: every label,
// button, option, check box, frame caption and tab caption is shown whole, the long texts wrap
// where they are meant to and onto as many lines as they are meant to, nothing overlaps its
// neighbours or sticks out of its parent. Also the fonts and colours the window is designed with.
// At the window's least size and maximised (registered also on 1366 x 768 at 1.5 times and on
// 1920 x 1080) the captions stay whole as well, the controls of a row stay together and the bottom
// row's buttons keep their widths; a long answer of the test ends in "…" with the whole of it in
// its tool tip.

#include "WindowFixture.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/PackButton.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/WrapCheckBox.h"
#include "ui/window/WindowLook.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolTip>
#include <QtMath>
#include <cstring>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionsFit();
    void formShownWhole();
    void rowsStayTogether_data();
    void rowsStayTogether();
    void longAnswerEndsInEllipsis();
    void wrappedCaptions_data();
    void wrappedCaptions();
    void nothingOverlaps();
    void framesWhole();
    void fonts();
    void colours();
    void captionFollowsFramePalette_data();
    void captionFollowsFramePalette();
    void packButtonFaces();
    void packButtonsShowTheirFocus();

private:
    std::unique_ptr<WindowFixture> m_f;
};

namespace {

QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

int linesOf(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
    return qRound(qreal(bounds.height()) / metrics.lineSpacing());
}

// The wrapped captions and the number of lines each is drawn on; every other caption is one line.
const std::pair<const char *, std::pair<int, int>> wrapped[] = {
    {"Label3(1)", {2, 2}},
    {"Label6", {2, 2}},
    {"Label8(1)", {4, 5}},
    {"Label(0)", {2, 3}},
    {"Check_Komplett", {2, 2}},
};

bool isWrapped(const QObject *control)
{
    for (const auto &entry : wrapped) {
        if (control->objectName() == QString::fromUtf8(entry.first))
            return true;
    }
    return false;
}

QString where(const QWidget *w)
{
    return w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
}

// What does not fit of one control, or nothing.
QString misfit(const QWidget *w)
{
    const QFontMetrics metrics(w->font());
    if (qobject_cast<const ElidingLabel *>(w))
        return {}; // ends in "…" where its room ends
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height())
                return QStringLiteral("%1: wrapped text needs %2 px, has %3")
                    .arg(where(w))
                    .arg(label->heightForWidth(room.width()))
                    .arg(room.height());
            return {};
        }
        // An access key's mark is not drawn.
        const QString shown = label->buddy() ? plain(label->text()) : label->text();
        if (metrics.horizontalAdvance(shown) > room.width() || metrics.height() > room.height())
            return QStringLiteral("%1: text %2x%3 in %4x%5")
                .arg(where(w))
                .arg(metrics.horizontalAdvance(shown))
                .arg(metrics.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (const auto *pack = qobject_cast<const PackButton *>(w)) {
        const int needed = metrics.horizontalAdvance(plain(pack->text()));
        if (needed > pack->captionRect().width())
            return QStringLiteral("%1: caption %2 px in %3")
                .arg(where(w))
                .arg(needed)
                .arg(pack->captionRect().width());
        return {};
    }
    if (const auto *wrap = qobject_cast<const WrapCheckBox *>(w)) {
        if (wrap->heightForWidth(wrap->width()) > wrap->height())
            return QStringLiteral("%1: wrapped caption needs %2 px, has %3")
                .arg(where(w))
                .arg(wrap->heightForWidth(wrap->width()))
                .arg(wrap->height());
        return {};
    }
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = button->inherits("QRadioButton");
    const QRect room = w->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, w);
    const int needed = metrics.horizontalAdvance(plain(button->text()));
    if (needed > room.width() || metrics.height() > room.height())
        return QStringLiteral("%1: caption %2x%3 in %4x%5")
            .arg(where(w))
            .arg(needed)
            .arg(metrics.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

QRect captionRect(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

QRect frameRect(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
}

} // namespace

void TestLayout::cleanup()
{
    m_f.reset();
}

void TestLayout::init()
{
    m_f = std::make_unique<WindowFixture>();
    // The help fields are part of the layout while Check_Help is on.
    m_f->checkBox("Check_Help")->click();
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
}

// What does not fit of the window's captions, on every tab; checked counts the controls looked at.
QStringList captionProblems(const WindowFixture &f, int &checked)
{
    QStringList problems;
    for (int tab = 0; tab < f.tabs()->count(); ++tab) {
        f.tabs()->setCurrentIndex(tab);
        for (const QWidget *w : f.window->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            ++checked;
            const QString problem = misfit(w);
            if (!problem.isEmpty() && !problems.contains(problem))
                problems << problem;
            if (const auto *label = qobject_cast<const QLabel *>(w)) {
                if (label->wordWrap() != isWrapped(label))
                    problems << where(w) + QStringLiteral(": wraps where it should not, or the reverse");
            }
            if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
                const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
                const QRect caption = captionRect(frame);
                if (needed > caption.width() || !frame->rect().contains(caption))
                    problems << QStringLiteral("%1: caption %2 px in %3")
                                    .arg(where(w))
                                    .arg(needed)
                                    .arg(caption.width());
            }
        }
    }
    const QTabBar *bar = f.tabs()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)) > tab.width()
            || tab.y() != bar->tabRect(0).y())
            problems << QStringLiteral("tab %1 does not fit in one row").arg(bar->tabText(i));
    }
    if (bar->geometry().right() > f.tabs()->width())
        problems << QStringLiteral("the tabs are wider than the tab control");
    return problems;
}

void TestLayout::captionsFit()
{
    int checked = 0;
    const QStringList problems = captionProblems(*m_f, checked);
    QVERIFY(checked > 80);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The window opens as large as its form, so the form shows without scroll bars, in every style and at
// every scale. On a screen too low for it the form scrolls up and down, never sideways.
void TestLayout::formShownWhole()
{
    qInfo("style %s", qPrintable(m_f->window->style()->name()));
    const auto *area = m_f->find<QScrollArea>(QStringLiteral("formArea"));
    const QRect screen = m_f->window->screen()->availableGeometry();
    QTRY_VERIFY(screen.contains(m_f->window->frameGeometry()));
    const bool room = m_f->window->frameGeometry().height() < screen.height();
    const QWidget *form = area->widget();
    const QString sizes = QStringLiteral("window %1x%2, form %3x%4 in %5x%6")
                              .arg(m_f->window->width())
                              .arg(m_f->window->height())
                              .arg(form->width())
                              .arg(form->height())
                              .arg(area->viewport()->width())
                              .arg(area->viewport()->height());
    QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(sizes));
    if (room) {
        QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(sizes));
        QCOMPARE(form->size(), area->viewport()->size());
    }
}

void TestLayout::rowsStayTogether_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addRow("least size") << false;
    QTest::addRow("maximised") << true;
}

void TestLayout::rowsStayTogether()
{
    QFETCH(bool, maximised);
    // Distances between the controls of a row, and the bottom buttons' widths, at the base size.
    const std::pair<const char *, const char *> neighbours[] = {{"Label7(0)", "txt_XPos"},
        {"txt_XPos", "Image2"}, {"Image2", "Label7(1)"}, {"Label7(1)", "txt_YPos"},
        {"Label3(1)", "Combo_Enter"}, {"cmd_Test", "cmd_Copy"}, {"Logo", "cmd_Test"}};
    const auto distance = [this](const char *a, const char *b) {
        const QWidget *left = m_f->find<QWidget>(QString::fromUtf8(a));
        const QWidget *right = m_f->find<QWidget>(QString::fromUtf8(b));
        return right->mapTo(m_f->window.get(), QPoint()) - left->mapTo(m_f->window.get(), QPoint());
    };
    const char *const buttons[] = {"cmd_Test", "cmd_Copy", "cmd_Ende"};
    QList<QPoint> distances;
    for (const auto &[a, b] : neighbours)
        distances << distance(a, b);
    QList<int> widths;
    for (const char *name : buttons)
        widths << m_f->find<QWidget>(QString::fromUtf8(name))->width();

    const QWidget *close = m_f->find<QWidget>(QStringLiteral("cmd_Ende"));
    const int closeToEnd = close->parentWidget()->width() - close->geometry().right();
    const QSize base = m_f->window->size();
    if (maximised) {
        m_f->window->showMaximized();
        QTRY_VERIFY(m_f->window->isMaximized());
        QTRY_VERIFY(m_f->window->width() > base.width());
    } else {
        m_f->window->resize(m_f->window->minimumSize());
        QTRY_COMPARE(m_f->window->size(), m_f->window->minimumSize());
    }

    int checked = 0;
    QStringList problems = captionProblems(*m_f, checked);
    for (int i = 0; i < int(std::size(neighbours)); ++i) {
        const auto &[a, b] = neighbours[i];
        if (distance(a, b) != distances.at(i))
            problems << QStringLiteral("%1 and %2 moved apart").arg(QLatin1String(a), QLatin1String(b));
    }
    for (int i = 0; i < int(std::size(buttons)); ++i) {
        if (m_f->find<QWidget>(QString::fromUtf8(buttons[i]))->width() != widths.at(i))
            problems << QStringLiteral("%1 changed its width").arg(QLatin1String(buttons[i]));
    }
    // The close button ends the row as it does at the base size, the others stay whole before it.
    const QWidget *copy = m_f->find<QWidget>(QStringLiteral("cmd_Copy"));
    if (close->parentWidget()->width() - close->geometry().right() != closeToEnd)
        problems << QStringLiteral("cmd_Ende does not end the row");
    if (copy->geometry().right() >= close->x())
        problems << QStringLiteral("cmd_Copy runs into cmd_Ende");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLayout::longAnswerEndsInEllipsis()
{
    auto *answer = m_f->find<ElidingLabel>(QStringLiteral("lbl_Rückgabe"));
    const QString whole = QStringLiteral("Rückgabe: \"%1\"").arg(QString(200, QLatin1Char('x')));
    answer->setText(whole);
    QVERIFY(answer->shownText().endsWith(QChar(0x2026)));
    QVERIFY(answer->fontMetrics().horizontalAdvance(answer->shownText()) <= answer->contentsRect().width());
    const QPoint inside(5, answer->height() / 2);
    QHelpEvent help(QEvent::ToolTip, inside, answer->mapToGlobal(inside));
    QApplication::sendEvent(answer, &help);
    QTRY_COMPARE(QToolTip::text(), whole);
    QToolTip::hideText();

    // A short one is shown whole, without a tool tip.
    answer->setText(QStringLiteral("Rückgabe: vbNo (7)"));
    QCOMPARE(answer->shownText(), answer->text());
    QApplication::sendEvent(answer, &help);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TestLayout::wrappedCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    for (const auto &[name, lines] : wrapped)
        QTest::addRow("%s", name) << QString::fromUtf8(name) << lines.first << lines.second;
}

void TestLayout::wrappedCaptions()
{
    QFETCH(QString, name);
    QFETCH(int, fewest);
    QFETCH(int, most);
    const QWidget *control = m_f->find<QWidget>(name);
    QVERIFY(control);
    int lines = 0;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        lines = linesOf(label->text(), label->font(), label->contentsRect().width());
    else if (const auto *box = qobject_cast<const WrapCheckBox *>(control))
        lines = linesOf(box->text(), box->font(), box->captionRect().width());
    QVERIFY2(lines >= fewest && lines <= most, qPrintable(QString::number(lines)));
}

void TestLayout::nothingOverlaps()
{
    QStringList problems;
    for (int tab = 0; tab < m_f->tabs()->count(); ++tab) {
        m_f->tabs()->setCurrentIndex(tab);
        const QList<QWidget *> all = m_f->window->centralWidget()->findChildren<QWidget *>();
        for (const QWidget *w : all) {
            if (!w->isVisible() || w->isWindow() || w->parentWidget()->inherits("QTabWidget")
                || w->parentWidget()->inherits("QStackedWidget") || w->parentWidget()->inherits("QComboBox")
                || w->parentWidget()->inherits("QAbstractScrollArea")
                || w->parentWidget()->inherits("QTabBar")
                || w->parentWidget()->objectName() == u"qt_scrollarea_viewport" || !w->objectName().size()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QWidget *parent = w->parentWidget();
            if (!parent->rect().contains(w->geometry()))
                problems << where(w) + QStringLiteral(" sticks out of ") + where(parent);
            if (const auto *frame = qobject_cast<const QGroupBox *>(parent)) {
                if (w->geometry().intersects(captionRect(frame)))
                    problems << where(w) + QStringLiteral(" covers the caption of ") + where(parent);
                const QRect inside = frameRect(frame).adjusted(1, 1, -1, -1);
                // Only the check box that stands on the frame's top edge may leave its inside.
                if (!inside.contains(w->geometry()) && w->objectName() != QLatin1String("Check_IfThen"))
                    problems << where(w) + QStringLiteral(" crosses the frame of ") + where(parent);
            }
            for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other != w && other->isVisible() && other->objectName().size()
                    && !other->objectName().startsWith(QLatin1String("qt_")) && w < other
                    && w->geometry().intersects(other->geometry()))
                    problems << where(w) + QStringLiteral(" overlaps ") + where(other);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

namespace {

// The lightness of a pixel, 0 to 255.
int lightness(const QImage &image, QPoint at)
{
    return qGray(image.pixel(at));
}

// The frame lines a control draws, in the window's coordinates: its rectangle, or for a frame with
// a caption the rectangle of the frame below the caption. The top line of a captioned frame is
// looked at only right of its caption.
struct DrawnFrame {
    QRect rect;
    int topFrom; // where the top line is looked at, from the left
    int topInside = 3; // how far below the top line the inside is surely reached
};

std::optional<DrawnFrame> drawnFrame(const QWidget *w, const QWidget *window)
{
    const QPoint origin = w->mapTo(window, QPoint());
    const QRect whole = w->rect().translated(origin);
    if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
        const QRect caption = captionRect(frame).translated(origin);
        QRect below = frameRect(frame).translated(origin);
        below.setTop(caption.bottom() + 1);
        return DrawnFrame{below, caption.right() + 4, 5};
    }
    bool framed = qobject_cast<const QComboBox *>(w) || qobject_cast<const PackButton *>(w);
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(w))
        framed = area->frameShape() != QFrame::NoFrame;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        framed = edit->hasFrame() && !edit->parentWidget()->inherits("QComboBox");
    return framed ? std::optional<DrawnFrame>(DrawnFrame{whole, whole.left()}) : std::nullopt;
}

// Whether a line crosses the scan from inside to outside, in device pixels: a pixel darker than
// the outside and than some pixel further in.
bool lineCrosses(const QImage &image, QPoint inside, QPoint outside)
{
    const QPoint step((inside.x() > outside.x()) - (inside.x() < outside.x()),
        (inside.y() > outside.y()) - (inside.y() < outside.y()));
    const int beyond = lightness(image, outside);
    for (QPoint at = outside + step; at != inside; at += step) {
        const int here = lightness(image, at);
        if (here >= beyond - 8)
            continue;
        for (QPoint in = at + step; in != inside + step; in += step) {
            if (lightness(image, in) > here + 8)
                return true;
        }
    }
    return false;
}

} // namespace

// Every frame is drawn whole, on all four sides, also where Qt draws the window 1.25 or 1.5 times
// as large and the edges of the controls fall between the screen's pixels.
void TestLayout::framesWhole()
{
    QStringList problems;
    for (int tab = 0; tab < m_f->tabs()->count(); ++tab) {
        m_f->tabs()->setCurrentIndex(tab);
        const QImage image = m_f->window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const auto device
            = [ratio](qreal x, qreal y) { return QPoint(qFloor(x * ratio), qFloor(y * ratio)); };
        for (const QWidget *w : m_f->window->findChildren<QWidget *>()) {
            // On a screen smaller than the window the form scrolls: a control is looked at where
            // it is in sight whole.
            const std::optional<DrawnFrame> frame = w->isVisible() && w->visibleRegion() == QRegion(w->rect())
                ? drawnFrame(w, m_f->window.get())
                : std::nullopt;
            if (!frame)
                continue;
            const qreal left = frame->rect.left(), top = frame->rect.top();
            const qreal right = left + frame->rect.width(), bottom = top + frame->rect.height();
            for (const qreal along : {0.3, 0.5, 0.7}) {
                const qreal x = left + along * (right - left), y = top + along * (bottom - top);
                const qreal xTop = frame->topFrom + along * (right - frame->topFrom);
                const struct {
                    const char *side;
                    QPoint inside;
                    QPoint outside;
                } scans[] = {
                    {"top", device(xTop, top + frame->topInside), device(xTop, top - 2)},
                    {"bottom", device(x, bottom - 3), device(x, bottom + 1)},
                    {"left", device(left + 3, y), device(left - 1, y)},
                    {"right", device(right - 3, y), device(right + 1, y)},
                };
                for (const auto &scan : scans) {
                    if (!image.rect().contains(scan.outside) || lineCrosses(image, scan.inside, scan.outside))
                        continue;
                    // A caption right above a box may reach down to the second pixel above it (the
                    // Windows fonts' descenders do at "Context (ID)"): then the line is looked for
                    // against the pixel next to it.
                    if (std::strcmp(scan.side, "top") == 0
                        && lineCrosses(image, scan.inside, device(xTop, top - 1)))
                        continue;
                    const QString problem
                        = QStringLiteral("%1: no %2 edge").arg(where(w), QLatin1String(scan.side));
                    if (!problems.contains(problem))
                        problems << problem;
                }
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLayout::fonts()
{
    // The fonts drawn are the ones asked for, not the system's fallback for a missing one. On
    // Windows the Linux fonts stand in where Arial and Verdana are missing (Wine).
#ifdef Q_OS_WIN
    const QStringList windowFamilies{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    const QStringList packFamilies{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
#else
    const QStringList windowFamilies{QStringLiteral("Liberation Sans")};
    const QStringList packFamilies{QStringLiteral("DejaVu Sans")};
#endif
    const QFontInfo window(m_f->window->font());
    QVERIFY2(windowFamilies.contains(window.family()), qPrintable(window.family()));
    QCOMPARE(m_f->window->font().pointSizeF(), 8.0);
    for (const char *name : {"cmd_Test", "cmd_Copy", "cmd_Ende", "cmd_Löschen", "cmd_HelpFile"}) {
        const QFont font = m_f->find<QWidget>(QString::fromUtf8(name))->font();
        QVERIFY2(packFamilies.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
        QVERIFY(font.pointSizeF() == 8.0 || font.pointSizeF() == 7.5);
    }
    for (const char *name : {"LabelHilfe(0)", "LabelHilfe(1)"})
        QCOMPARE(m_f->find<QWidget>(QString::fromUtf8(name))->font().pointSizeF(), 6.75);
}

void TestLayout::colours()
{
    const auto textColour = [&](const char *name) {
        return m_f->find<QWidget>(QString::fromUtf8(name))->palette().color(QPalette::WindowText);
    };
    for (const char *name :
        {"Label1", "Label3(0)", "Label3(1)", "Label(0)", "LabelHilfe(0)", "LabelHilfe(1)"})
        QCOMPARE(textColour(name), QColor(0, 0, 128));
    QCOMPARE(textColour("Label8(1)"), QColor(192, 0, 0));
    QCOMPARE(textColour("Label6"), QColor(128, 0, 0));
    for (const char *name : {"Text1", "Liste_Lager"})
        QCOMPARE(Palette::background(m_f->find<QWidget>(name)), QColor(255, 255, 192));
    for (const char *name : {"txt_Helpfile", "txt_Context"})
        QCOMPARE(Palette::background(m_f->find<QWidget>(name)), QColor(255, 255, 255));

    // Each frame draws its caption dark blue and leaves its controls their own colours.
    const QList<QGroupBox *> frames = m_f->window->findChildren<QGroupBox *>();
    QCOMPARE(frames.size(), 9);
    for (const QGroupBox *frame : frames) {
        QVERIFY2(qobject_cast<const CaptionFrame *>(frame), qPrintable(frame->objectName()));
        QCOMPARE(
            frame->palette().color(QPalette::WindowText), m_f->window->palette().color(QPalette::WindowText));
    }
    QGroupBox *frame = m_f->find<QGroupBox>("Frame1");
    QImage picture = frame->grab().toImage();
    bool blue = false;
    const QRect caption = captionRect(frame);
    for (int y = caption.top(); y <= caption.bottom() && !blue; ++y) {
        for (int x = caption.left(); x <= caption.right() && !blue; ++x)
            blue = picture.pixelColor(x * picture.devicePixelRatio(), y * picture.devicePixelRatio())
                == QColor(0, 0, 128);
    }
    QVERIFY(blue);
}

namespace {

// Gives the style option a frame fills for its style, to compare it with a plain group box's.
template <class Frame> struct OptionOf : Frame {
    QStyleOptionGroupBox option()
    {
        QStyleOptionGroupBox filled;
        this->initStyleOption(&filled);
        return filled;
    }
};

} // namespace

void TestLayout::captionFollowsFramePalette_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("ownPalette");
    QTest::addRow("enabled, inherited palette") << true << false;
    QTest::addRow("disabled, inherited palette") << false << false;
    QTest::addRow("enabled, palette set later") << true << true;
    QTest::addRow("disabled, palette set later") << false << true;
}

void TestLayout::captionFollowsFramePalette()
{
    // The caption's colours are kept between events: a palette or state that changes afterwards
    // must still reach the option, exactly as a plain group box would give it, the caption apart.
    QFETCH(bool, enabled);
    QFETCH(bool, ownPalette);
    QWidget parent;
    auto *frame = new OptionOf<CaptionFrame>;
    auto *plain = new OptionOf<QGroupBox>;
    for (QGroupBox *box : {static_cast<QGroupBox *>(frame), static_cast<QGroupBox *>(plain)})
        box->setParent(&parent);
    static_cast<void>(frame->option()); // the first option, before anything changes
    if (ownPalette) {
        QPalette changed = parent.palette();
        changed.setColor(QPalette::Window, QColor(200, 30, 30));
        changed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(20, 160, 20));
        changed.setColor(QPalette::Inactive, QPalette::Button, QColor(10, 20, 30));
        parent.setPalette(changed);
    }
    frame->setEnabled(enabled);
    plain->setEnabled(enabled);
    const QStyleOptionGroupBox caption = frame->option();
    const QStyleOptionGroupBox expected = plain->option();
    QCOMPARE(caption.textColor, QColor(0, 0, 128));
    QCOMPARE(caption.palette.currentColorGroup(), expected.palette.currentColorGroup());
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const bool recoloured = role == QPalette::WindowText && group != QPalette::Disabled;
            QCOMPARE(caption.palette.color(group, QPalette::ColorRole(role)),
                recoloured ? QColor(0, 0, 128) : expected.palette.color(group, QPalette::ColorRole(role)));
        }
    }
}

void TestLayout::packButtonFaces()
{
    auto *button = m_f->find<PackButton>("cmd_Copy");
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!button->icon().isNull());
    const auto face = [&] {
        const QImage image = button->grab().toImage();
        return image.pixelColor(3 * image.devicePixelRatio(), image.height() / 2);
    };
    QCOMPARE(face(), QColor(247, 247, 239));
    button->setDown(true);
    QCOMPARE(face(), QColor(224, 224, 215));
    button->setDown(false);
    button->setEnabled(false);
    QCOMPARE(face(), QColor(245, 244, 234));
}

// A focused pack button shows a frame inside its face, also when the mouse gave it the focus.
void TestLayout::packButtonsShowTheirFocus()
{
    auto *button = m_f->find<PackButton>("cmd_Copy");
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::MouseFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // A dotted frame: at least a quarter of a line around the face, in the screen's pixels.
    QCOMPARE(focused.size(), plain.size());
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            changed += plain.pixel(x, y) != focused.pixel(x, y);
    }
    const int around = 2 * (focused.width() + focused.height());
    QVERIFY2(changed > around / 4, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(around)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
