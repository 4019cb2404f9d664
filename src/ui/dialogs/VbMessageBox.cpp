#include "ui/dialogs/VbMessageBox.h"

#include "ui/dialogs/VbDialogParts.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

namespace {

// The parts of the style number, as Visual Basic adds them up.
constexpr qint32 buttonSetMask = 0x7;
constexpr qint32 iconMask = 0x70;
constexpr qint32 defaultButtonMask = 0xF00;
constexpr qint32 helpButtonFlag = 16384;
constexpr qint32 rightAlignFlag = 524288;
constexpr qint32 rtlReadingFlag = 1048576;

struct ButtonKind {
    const char *caption;
    int result;
    char accessKey; // the letter that presses the button, as in Windows' German message boxes; 0: none
};

struct ButtonSet {
    std::array<ButtonKind, 3> buttons;
    int count;
};

// vbOKOnly 0, vbOKCancel 1, vbAbortRetryIgnore 2, vbYesNoCancel 3, vbYesNo 4, vbRetryCancel 5.
const ButtonKind okButton{QT_TRANSLATE_NOOP("VbMessageBox", "OK"), VbResult::vbOK, 0};
const ButtonKind cancelButton{QT_TRANSLATE_NOOP("VbMessageBox", "Abbrechen"), VbResult::vbCancel, 0};
const ButtonKind abortButton{QT_TRANSLATE_NOOP("VbMessageBox", "Abbrechen"), VbResult::vbAbort, 'A'};
const ButtonKind retryButton{QT_TRANSLATE_NOOP("VbMessageBox", "Wiederholen"), VbResult::vbRetry, 'W'};
const ButtonKind ignoreButton{QT_TRANSLATE_NOOP("VbMessageBox", "Ignorieren"), VbResult::vbIgnore, 'I'};
const ButtonKind yesButton{QT_TRANSLATE_NOOP("VbMessageBox", "Ja"), VbResult::vbYes, 'J'};
const ButtonKind noButton{QT_TRANSLATE_NOOP("VbMessageBox", "Nein"), VbResult::vbNo, 'N'};

const std::array<ButtonSet, 6> buttonSets{{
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
    const qint32 set = style & buttonSetMask;
    return set < qint32(buttonSets.size()) ? buttonSets[size_t(set)] : buttonSets[0];
}

// Escape and the close box give Cancel where there is a Cancel button, OK where OK stands alone,
// and nothing otherwise (Yes/No, Abort/Retry/Ignore): the user has to choose.
int escapeResultOf(const ButtonSet &set)
{
    for (int i = 0; i < set.count; ++i) {
        if (set.buttons[size_t(i)].result == VbResult::vbCancel)
            return VbResult::vbCancel;
    }
    return set.count == 1 ? VbResult::vbOK : 0;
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

// vbCritical 16, vbQuestion 32, vbExclamation 48, vbInformation 64; any other value: no icon.
std::optional<IconSpec> iconOf(qint32 style)
{
    switch (style & iconMask) {
    case 16:
        return IconSpec{QStyle::SP_MessageBoxCritical, QT_TRANSLATE_NOOP("VbMessageBox", "Fehler")};
    case 32:
        return IconSpec{QStyle::SP_MessageBoxQuestion, QT_TRANSLATE_NOOP("VbMessageBox", "Frage")};
    case 48:
        return IconSpec{QStyle::SP_MessageBoxWarning, QT_TRANSLATE_NOOP("VbMessageBox", "Warnung")};
    case 64:
        return IconSpec{QStyle::SP_MessageBoxInformation, QT_TRANSLATE_NOOP("VbMessageBox", "Information")};
    default:
        return std::nullopt;
    }
}

} // namespace

VbMessageBox::VbMessageBox(const MsgBoxCall &call, QWidget *parent)
    : QDialog(parent, windowFlagsOf(call.style))
    , m_escapeResult(escapeResultOf(buttonSetOf(call.style)))
    , m_helpFile(call.helpFile.value_or(QString()))
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // Set first, so that every part is created mirrored.
    setLayoutDirection((call.style & rtlReadingFlag) ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(call.title);
    setModal(true);
    setSizeGripEnabled(false);

    QStyle *const st = style();
    const int left = st->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    const int right = st->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    const int gap = st->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const int iconSize = st->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);

    // Like Windows, the box grows with its longest line up to about two thirds of the screen.
    const QRect screenArea = vbDialogScreen(parent)->availableGeometry();
    const int boxMaxWidth = screenArea.width() * 2 / 3;

    auto *content = new QHBoxLayout;
    content->setSpacing(2 * gap);
    int textMaxWidth = boxMaxWidth - left - right;
    if (const std::optional<IconSpec> icon = iconOf(call.style)) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("icon"));
        iconLabel->setAccessibleName(tr(icon->name));
        iconLabel->setPixmap(st->standardIcon(icon->pixmap, nullptr, this)
                                 .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
        content->addWidget(iconLabel, 0, Qt::AlignTop);
        textMaxWidth -= iconSize + 2 * gap;
    }
    QLabel *prompt = vbCreatePromptLabel(call.prompt, textMaxWidth, this);
    const Qt::Alignment side = (call.style & rightAlignFlag) ? Qt::AlignRight : Qt::AlignLeft;
    prompt->setAlignment(side | Qt::AlignVCenter);
    prompt->setMinimumHeight(iconOf(call.style) ? iconSize : 0);
    content->addWidget(vbFitPromptHeight(prompt, qMax(120, screenArea.height() - 200), this), 1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    addButtons(call.style, call.style & helpButtonFlag);
    for (QPushButton *button : std::as_const(m_buttons))
        buttonRow->addWidget(button);
    // vbDefaultButton1 to 4; the Help button counts as the last one. A number that names no
    // button leaves the first one the default.
    const int defaultIndex = (call.style & defaultButtonMask) / 256;
    QPushButton *defaultButton = m_buttons.at(defaultIndex < m_buttons.size() ? defaultIndex : 0);
    defaultButton->setDefault(true);
    defaultButton->setFocus();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(content);
    layout->addSpacing(2 * st->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this));
    layout->addLayout(buttonRow);
    // Wide enough for the title to show in full in the title bar, beside the window's icon and
    // buttons. Title bars mostly use a bold font a little larger than the dialog's.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(call.title) * 11 / 10 + 160;
    layout->addStrut(qMin(titleWidth, boxMaxWidth) - left - right);

    setAccessibleDescription(vbDisplayLineBreaks(call.prompt));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &VbMessageBox::showHelp);
}

void VbMessageBox::addButtons(qint32 style, bool withHelp)
{
    const ButtonSet &set = buttonSetOf(style);
    for (int i = 0; i < set.count; ++i) {
        const ButtonKind &kind = set.buttons[size_t(i)];
        auto *button = new QPushButton(tr(kind.caption), this);
        button->setObjectName(QString::fromLatin1(kind.caption));
        connect(button, &QPushButton::clicked, this, [this, result = kind.result] { done(result); });
        if (kind.accessKey != 0) {
            const int key = Qt::Key_A + (kind.accessKey - 'A');
            for (const QKeySequence &keys : {QKeySequence(key), QKeySequence(Qt::ALT | Qt::Key(key))}) {
                auto *shortcut = new QShortcut(keys, this);
                connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
            }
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
    if (m_helpFile.isEmpty())
        return;
    m_openUrl(QUrl::fromLocalFile(QFileInfo(m_helpFile).absoluteFilePath()));
}
