/*
 * Builds the modal input box from an InputBoxCall and places it on its screen before the first
 * show. The constructor puts the prompt at the top left, OK above Abbrechen in a column at the
 * right, and the text field across both columns below; value() reads that field after exec.
 * setVisible places the box once, after polishing and activating the layout so that size() is
 * final. It goes through the static placement, which turns the twips offsets into pixels and keeps
 * the frame on the screen.
 */
#include "ui/dialogs/VbInputBox.h"

#include "ui/dialogs/VbDialogParts.h"
#include "ui/widgets/FramePlacement.h"
#include "ui/widgets/TextBoxBreaks.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

VbInputBox::VbInputBox(const InputBoxCall &call, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_value(new QLineEdit(this))
    , m_xTwips(call.xTwips)
    , m_yTwips(call.yTwips)
{
    setWindowTitle(call.title);
    setModal(true);

    QScreen *const screen = vbDialogScreen(parent);
    const QFontMetrics metrics(font());
    const int charWidth = metrics.averageCharWidth();

    // The prompt area is as wide as Visual Basic's (about forty characters) and grows for longer
    // lines up to sixty characters before it wraps.
    const int promptMaxWidth = qMin(charWidth * 60, screen->availableGeometry().width() / 2);
    QLabel *prompt = vbCreatePromptLabel(call.prompt, promptMaxWidth, this);
    prompt->setBuddy(m_value);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    // Both buttons get one width: at least 50/4 average characters, or the wider caption. For
    // example, with a character width of 7 this is 7 * 50 / 4 = 87 pixels.
    const int buttonWidth
        = std::max({charWidth * 50 / 4, ok->sizeHint().width(), cancel->sizeHint().width()});
    for (QPushButton *button : {ok, cancel}) {
        button->setFixedWidth(buttonWidth);
        // With auto-default, Enter presses the focused button; while the text field has focus,
        // Enter presses OK, the default.
        button->setAutoDefault(true);
    }
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_value->setObjectName(QStringLiteral("value"));
    m_value->setAccessibleName(tr("Eingabe"));
    m_value->setText(call.defaultText);
    // The default text is selected, so typing replaces it.
    m_value->selectAll();
    m_value->setFocus();

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    auto *layout = new QGridLayout(this);
    // The dialog takes the layout's size and cannot be resized, so the size read in setVisible is
    // the one shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(2 * gap);
    // The height limit handed over is the screen's free height less 200, but never below 120: 1040
    // gives 840, and 300 gives 120.
    layout->addWidget(vbFitPromptHeight(prompt, qMax(120, screen->availableGeometry().height() - 200), this),
        0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(m_value, 1, 0, 1, 2);
    // The field and the prompt column are at least forty average characters wide, e.g. 280 pixels
    // at a width of 7.
    layout->setColumnMinimumWidth(0, charWidth * 40);
    layout->setColumnStretch(0, 1);
    // Room between the prompt and the text field, as in Visual Basic's box.
    layout->setRowMinimumHeight(0, ok->sizeHint().height() * 2 + metrics.height() * 2);

    setAccessibleDescription(TextBoxBreaks::toWidget(call.prompt));
}

QString VbInputBox::value() const
{
    return m_value->text();
}

QPoint VbInputBox::placement(const QRect &screen, qreal dpiX, qreal dpiY, const QSize &boxSize,
    const QMargins &frame, std::optional<qint32> xTwips, std::optional<qint32> yTwips)
{
    const QSize outer = boxSize.grownBy(frame);
    // At 96 dpi, an x of 1440 twips is 96 pixels from the left edge. Without y, a screen 1080 high
    // with an outer box of 200 gives a top (1080 - 200) / 3 = 293 below the screen's top.
    const int x = xTwips ? screen.left() + qRound(*xTwips * dpiX / 1440.0)
                         : screen.left() + (screen.width() - outer.width()) / 2;
    const int y = yTwips ? screen.top() + qRound(*yTwips * dpiY / 1440.0)
                         : screen.top() + (screen.height() - outer.height()) / 3;
    // A position past the edge would leave the box out of reach; it stops at the edge.
    return FramePlacement::keptInside(QPoint(x, y), outer, screen);
}

void VbInputBox::setVisible(bool visible)
{
    // Placed once it has its final size, before it is shown, in place of the dialog's centring
    // on its parent.
    if (visible && !m_placed) {
        // Set first, so the box is placed only for its first show; later shows leave it where it
        // stands.
        m_placed = true;
        ensurePolished();
        // Polishing and activating now gives the fixed size that placement needs before the window
        // exists.
        layout()->activate();
        FramePlacement::place(this, [this](const QMargins &frame) {
            // The full geometry, not the available one, because the twips count from the screen's
            // edges.
            const QScreen *screen = vbDialogScreen(parentWidget());
            return placement(screen->geometry(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY(),
                size(), frame, m_xTwips, m_yTwips);
        });
    }
    QDialog::setVisible(visible);
}

void VbInputBox::showEvent(QShowEvent *event)
{
    vbShowEmptyTitle(this);
    QDialog::showEvent(event);
}
