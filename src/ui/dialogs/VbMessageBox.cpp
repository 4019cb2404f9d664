#include "ui/dialogs/VbMessageBox.h"

#include "gen/VbConstants.h"
#include "ui/dialogs/HelpFile.h"
#include "ui/dialogs/VbDialogParts.h"
#include "ui/widgets/TextBoxBreaks.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <array>
#include <iterator>

namespace {

// Windows reads the default button from four bits of the style, more than Visual Basic's four
// constants use: a number past them names no button.
constexpr qint32 defaultButtonField = 0xF00;

struct ButtonKind {
    const char *caption;
    int result;
    char accessKey; // the letter that presses the button, as in Windows' German message boxes; 0: none
};

struct ButtonSet {
    std::array<ButtonKind, 3> buttons;
    int count;
};

const ButtonKind okButton{QT_TRANSLATE_NOOP("VbMessageBox", "OK"), Vb::vbOK, 0};
const ButtonKind cancelButton{QT_TRANSLATE_NOOP("VbMessageBox", "Abbrechen"), Vb::vbCancel, 0};
const ButtonKind abortButton{QT_TRANSLATE_NOOP("VbMessageBox", "Abbrechen"), Vb::vbAbort, 'A'};
const ButtonKind retryButton{QT_TRANSLATE_NOOP("VbMessageBox", "Wiederholen"), Vb::vbRetry, 'W'};
const ButtonKind ignoreButton{QT_TRANSLATE_NOOP("VbMessageBox", "Ignorieren"), Vb::vbIgnore, 'I'};
const ButtonKind yesButton{QT_TRANSLATE_NOOP("VbMessageBox", "Ja"), Vb::vbYes, 'J'};
const ButtonKind noButton{QT_TRANSLATE_NOOP("VbMessageBox", "Nein"), Vb::vbNo, 'N'};

// In the order of Vb::buttonSets: vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo,
// vbRetryCancel.
const std::array<ButtonSet, std::size(Vb::buttonSets)> buttonSets{{
    {{okButton}, 1},
    {{okButton, cancelButton}, 2},
    {{abortButton, retryButton, ignoreButton}, 3},
    {{yesButton, noButton, cancelButton}, 3},
    {{yesButton, noButton}, 2},
    {{retryButton, cancelButton}, 2},
}};

// A number outside the six sets (6 and 7 are not Visual Basic's) shows the OK button alone.
const ButtonSet &buttonSetOf(qint32 style)
{
    const qint32 set = style & Vb::buttonSetMask;
    return set < qint32(buttonSets.size()) ? buttonSets[size_t(set)] : buttonSets[0];
}

// The caption with its access key marked: "&" before the first occurrence of the letter.
QString captionWithAccessKey(QString caption, char accessKey)
{
    const int at = accessKey != 0 ? int(caption.indexOf(QLatin1Char(accessKey), 0, Qt::CaseInsensitive)) : -1;
    if (at >= 0)
        caption.insert(at, QLatin1Char('&'));
    return caption;
}

// Escape and the close box give Cancel where there is a Cancel button, OK where OK stands alone,
// and nothing otherwise (Yes/No, Abort/Retry/Ignore): the user has to choose.
int escapeResultOf(const ButtonSet &set)
{
    for (int i = 0; i < set.count; ++i) {
        if (set.buttons[size_t(i)].result == Vb::vbCancel)
            return Vb::vbCancel;
    }
    return set.count == 1 ? Vb::vbOK : 0;
}

Qt::WindowFlags windowFlagsOf(qint32 style)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (escapeResultOf(buttonSetOf(style)) != 0)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

struct IconSpec {
    QStyle::StandardPixmap pixmap;
    const char *name;
};

// In the order of Vb::icons: vbCritical, vbQuestion, vbExclamation, vbInformation.
const IconSpec iconSpecs[] = {
    {QStyle::SP_MessageBoxCritical, QT_TRANSLATE_NOOP("VbMessageBox", "Fehler")},
    {QStyle::SP_MessageBoxQuestion, QT_TRANSLATE_NOOP("VbMessageBox", "Frage")},
    {QStyle::SP_MessageBoxWarning, QT_TRANSLATE_NOOP("VbMessageBox", "Warnung")},
    {QStyle::SP_MessageBoxInformation, QT_TRANSLATE_NOOP("VbMessageBox", "Information")},
};
static_assert(std::size(iconSpecs) == std::size(Vb::icons));

// Any other value than the four icons shows none.
std::optional<IconSpec> iconOf(qint32 style)
{
    for (size_t i = 0; i < std::size(Vb::icons); ++i) {
        if ((style & Vb::iconMask) == Vb::icons[i].value)
            return iconSpecs[i];
    }
    return std::nullopt;
}

} // namespace

VbMessageBox::VbMessageBox(const MsgBoxCall &call, QWidget *parent)
    : QDialog(parent, windowFlagsOf(call.style))
    , m_escapeResult(escapeResultOf(buttonSetOf(call.style)))
    , m_helpFile(call.helpFile.value_or(QString()))
{
    // Set first, so that every part is created mirrored.
    setLayoutDirection((call.style & Vb::rightToLeftReading.value) ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(call.title);
    setModal(true);
    setSizeGripEnabled(false);

    // The system's font, as Windows gives its message boxes (Segoe UI there), not the window's
    // Arial that the application sets for every widget.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    QStyle *const st = style();
    const int left = st->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    const int top = st->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    const int right = st->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    const int bottom = st->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    const int gap = st->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const int iconSize = st->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);

    // Like Windows, the box grows with its longest line up to about two thirds of the screen.
    const QRect screenArea = vbDialogScreen(parent)->availableGeometry();
    const int boxMaxWidth = screenArea.width() * 2 / 3;

    // As Windows 10 and 11 draw it: icon and text on a white area, the buttons below them on a
    // strip of the window's grey, at its right end.
    auto *textArea = new QWidget(this);
    textArea->setObjectName(QStringLiteral("textArea"));
    QPalette white = textArea->palette();
    white.setColor(QPalette::Window, white.color(QPalette::Base));
    textArea->setPalette(white);
    textArea->setAutoFillBackground(true);
    auto *content = new QHBoxLayout(textArea);
    content->setContentsMargins(2 * left, 2 * top, 2 * right, 2 * bottom);
    content->setSpacing(2 * gap);
    int textMaxWidth = boxMaxWidth - 2 * (left + right);
    if (const std::optional<IconSpec> icon = iconOf(call.style)) {
        auto *iconLabel = new QLabel(textArea);
        iconLabel->setObjectName(QStringLiteral("icon"));
        iconLabel->setAccessibleName(tr(icon->name));
        iconLabel->setPixmap(st->standardIcon(icon->pixmap, nullptr, this)
                                 .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
        content->addWidget(iconLabel, 0, Qt::AlignTop);
        textMaxWidth -= iconSize + 2 * gap;
    }
    if (call.wrapWidth > 0)
        textMaxWidth = qMin(textMaxWidth, call.wrapWidth);
    QLabel *prompt = vbCreatePromptLabel(call.prompt, textMaxWidth, textArea);
    const Qt::Alignment side = (call.style & Vb::rightAligned.value) ? Qt::AlignRight : Qt::AlignLeft;
    prompt->setAlignment(side | Qt::AlignVCenter);
    prompt->setMinimumHeight(iconOf(call.style) ? iconSize : 0);
    content->addWidget(vbFitPromptHeight(prompt, qMax(120, screenArea.height() - 200), textArea), 1);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("buttonStrip"));
    auto *buttonRow = new QHBoxLayout(strip);
    buttonRow->setContentsMargins(left, top, right, bottom);
    buttonRow->addStretch(1);
    addButtons(call.style, call.style & Vb::helpButton.value);
    for (QPushButton *button : std::as_const(m_buttons))
        buttonRow->addWidget(button); // into the strip
    // vbDefaultButton1 to 4; the Help button counts as the last one. A number that names no
    // button leaves the first one the default.
    const int defaultIndex = (call.style & defaultButtonField) / Vb::defaultButtons[0].value;
    QPushButton *defaultButton = m_buttons.at(defaultIndex < m_buttons.size() ? defaultIndex : 0);
    defaultButton->setDefault(true);
    defaultButton->setFocus();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textArea);
    layout->addWidget(strip);
    // Wide enough for the title to show in full in the title bar, beside the window's icon and
    // buttons. Title bars mostly use a bold font a little larger than the dialog's.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(call.title) * 11 / 10 + 160;
    layout->addStrut(qMin(titleWidth, boxMaxWidth));

    setAccessibleDescription(TextBoxBreaks::toWidget(call.prompt));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &VbMessageBox::showHelp);
}

void VbMessageBox::addButtons(qint32 style, bool withHelp)
{
    const ButtonSet &set = buttonSetOf(style);
    for (int i = 0; i < set.count; ++i) {
        const ButtonKind &kind = set.buttons[size_t(i)];
        auto *button = new QPushButton(captionWithAccessKey(tr(kind.caption), kind.accessKey), this);
        button->setObjectName(QString::fromLatin1(kind.caption));
        connect(button, &QPushButton::clicked, this, [this, result = kind.result] { done(result); });
        // The marked letter underlines and, with Alt, presses the button; the letter alone does too.
        if (kind.accessKey != 0) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::Key_A + (kind.accessKey - 'A')), this);
            connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        }
        m_buttons << button;
    }
    if (withHelp) {
        auto *button = new QPushButton(tr("Hilfe"), this);
        button->setObjectName(QStringLiteral("Hilfe"));
        connect(button, &QPushButton::clicked, this, &VbMessageBox::showHelp);
        m_buttons << button;
    }

    // Windows gives every button of a message box the same width, at least 50 dialog units.
    int width = QFontMetrics(font()).averageCharWidth() * 50 / 4;
    for (QPushButton *button : std::as_const(m_buttons))
        width = qMax(width, button->sizeHint().width());
    for (QPushButton *button : std::as_const(m_buttons)) {
        button->setFixedWidth(width);
        button->setAutoDefault(true);
    }
}

QStringList VbMessageBox::buttonCaptions(int buttonSet)
{
    const ButtonSet &set = buttonSetOf(buttonSet);
    QStringList captions;
    for (int i = 0; i < set.count; ++i)
        captions << tr(set.buttons[size_t(i)].caption);
    return captions;
}

void VbMessageBox::reject()
{
    if (m_escapeResult != 0)
        done(m_escapeResult);
}

void VbMessageBox::showEvent(QShowEvent *event)
{
    vbShowEmptyTitle(this);
    QDialog::showEvent(event);
}

void VbMessageBox::showHelp()
{
    const QString failure = HelpFile::open(m_helpFile);
    if (failure.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parlanto"), failure, QMessageBox::Ok, this);
    box.exec();
}
