#include "VbText.h"

#include "Generator.h"
#include "Windows1252.h"

#include <QStringBuilder>
#include <algorithm>

bool fitsCodePage(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Windows1252::holds(c); });
}

void appendTextExpression(QString &code, QStringView text)
{
    if (fitsCodePage(text)) {
        code += u'"' % text % u'"';
        return;
    }
    bool first = true;
    const auto join = [&] {
        if (!first)
            code += u" & ";
        first = false;
    };
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Windows1252::holds(text[i]))
            continue;
        if (i > run) {
            join();
            code += u'"' % text.mid(run, i - run) % u'"';
        }
        join();
        code += u"ChrW(&H" % QString::number(text[i].unicode(), 16).toUpper() % u')';
        run = i + 1;
    }
    if (run < text.size()) {
        join();
        code += u'"' % text.mid(run) % u'"';
    }
}

QString textExpression(QStringView text)
{
    QString code;
    appendTextExpression(code, text);
    return code;
}

QString promptExpression(const QString &prompt, const QString &separator)
{
    if (fitsCodePage(prompt))
        return u'"' % convertLineBreaks(prompt, separator) % u'"';

    // The separator is `" & name & "`: between pieces that need not be literals, the name alone
    // joins them.
    const QString join = separator.mid(1, separator.size() - 2);
    QString code;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < prompt.size()) {
        if (prompt[i] != u'\r') {
            ++i;
            continue;
        }
        appendTextExpression(code, QStringView(prompt).mid(start, i - start));
        code += join;
        // The character after the CR goes with it, as in convertLineBreaks.
        i += i + 1 < prompt.size() ? 2 : 1;
        start = i;
    }
    appendTextExpression(code, QStringView(prompt).mid(start));
    return code;
}
