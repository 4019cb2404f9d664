#include "ui/dialogs/ReadCodeDialog.h"

#include "ui/dialogs/ClipboardOffer.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/TextBoxBreaks.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Courier New, or its stand-in with the same widths, a size above the window's text so that code
// reads easily.
QFont codeFont(const QFont &windowFont)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(windowFont.pointSizeF() + 1);
    return font;
}

} // namespace

bool looksLikeStatement(const QString &text)
{
    return text.contains(QLatin1String("MsgBox"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("InputBox"), Qt::CaseInsensitive);
}

ReadCodeDialog::ReadCodeDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_text(new QPlainTextEdit(this))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("frmEinlesen"));
    setWindowTitle(tr("Code einlesen"));
    setModal(true);
    // A dialog does not take its parent's font by itself.
    if (parent)
        setFont(parent->font());

    m_text->setObjectName(QStringLiteral("txt_Einlesen"));
    m_text->setAccessibleName(tr("Code"));
    m_text->setFont(codeFont(font()));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setTabChangesFocus(true);
    m_text->setPlaceholderText(tr("Eine MsgBox- oder InputBox-Anweisung hier einfügen"));
    const QFontMetrics code(m_text->font());
    m_text->setMinimumSize(code.horizontalAdvance(QLatin1Char('x')) * 72, code.lineSpacing() * 9);

    m_message->setObjectName(QStringLiteral("lbl_Einlesen"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warning = m_message->palette();
    warning.setColor(QPalette::WindowText, Palette::warningRed());
    m_message->setPalette(warning);
    m_message->hide();

    auto *take = new QPushButton(tr("Ü&bernehmen"), this);
    take->setObjectName(QStringLiteral("cmd_Übernehmen"));
    take->setToolTip(tr("Strg+Eingabe"));
    auto *cancel = new QPushButton(tr("&Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cmd_Abbrechen"));
    const int buttonWidth = std::max(
        {QFontMetrics(font()).averageCharWidth() * 12, take->sizeHint().width(), cancel->sizeHint().width()});
    for (QPushButton *button : {take, cancel})
        button->setMinimumWidth(buttonWidth);
    take->setDefault(true);
    connect(take, &QPushButton::clicked, this, &ReadCodeDialog::readStatement);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter breaks a line in the text box; with Ctrl it reads, wherever the focus is.
    for (const QKeySequence &keys :
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &ReadCodeDialog::readStatement);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(take);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    // The clipboard is offered when it holds a statement, selected, so that typing replaces it; an
    // answer that comes after the user typed is not.
    auto *clipboard = new ClipboardOffer(this);
    connect(clipboard, &ClipboardOffer::offered, this, [this](const QString &text) {
        if (!looksLikeStatement(text) || !m_text->document()->isEmpty())
            return;
        m_text->setPlainText(TextBoxBreaks::toWidget(text));
        m_text->selectAll();
    });
    clipboard->start();
    m_text->setFocus();
}

void ReadCodeDialog::readStatement()
{
    // Read as the box shows it, so that an error's offset is a position of the box's cursor.
    auto read = readCode(TextBoxBreaks::shownText(m_text));
    if (auto *statement = std::get_if<StatementRead>(&read)) {
        m_statement = std::move(*statement);
        accept();
        return;
    }
    showError(std::get<ReadError>(read));
}

void ReadCodeDialog::showError(const ReadError &error)
{
    m_message->setText(error.text());
    m_message->show();
    QTextCursor cursor = m_text->textCursor();
    const int last = m_text->document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qsizetype>(error.offset, 0, last)));
    m_text->setTextCursor(cursor);
    m_text->setFocus();
}
