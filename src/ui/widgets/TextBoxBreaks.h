#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

// The program's texts break lines with CR LF; Qt's text boxes hold LF, and a label breaks lines
// only at LF. Every text that crosses between a multi-line box and the program passes through
// these functions, and the dialogs show their prompts through toWidget.
namespace TextBoxBreaks {

// CR LF, and a CR on its own, become LF.
inline QString toWidget(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The text of a box as it stands there, with LF line breaks: each character at the position the
// box's text cursor gives it. Characters such as the non-breaking space stay as they are
// (toPlainText would turn it into a blank).
inline QString shownText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The text of a box with CR LF line breaks.
inline QString fromWidget(const QPlainTextEdit *box)
{
    return shownText(box).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace TextBoxBreaks
