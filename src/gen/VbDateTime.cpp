/*
 * Formats dates and times from a locale's own formats, changing only the unquoted parts of a
 * format so that literal text in single quotes passes through unchanged.
 */
#include "VbDateTime.h"

namespace {

// Applies edit to the unquoted parts of a date or time format.
template <typename Edit> QString editUnquoted(const QString &format, Edit edit)
{
    // Unquoted characters gather in run, and edit gets each run when a quote opens and at the end.
    // Quote marks and quoted text are copied as they stand. "dd.MM.yy" is one run.
    QString result;
    QString run;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            if (!quoted) {
                result += edit(run);
                run.clear();
            }
            quoted = !quoted;
            result += c;
        } else if (quoted) {
            result += c;
        } else {
            run += c;
        }
    }
    return result + edit(run);
}

} // namespace

QString vbShortDate(const QDate &date, const QLocale &locale)
{
    const QString format = editUnquoted(locale.dateFormat(QLocale::ShortFormat), [](QString part) {
        // "dd.MM.yy" becomes "dd.MM.yyyy". A part that already holds yyyy is left alone, since
        // replacing yy there would give eight y.
        if (!part.contains(QLatin1String("yyyy")))
            part.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        return part;
    });
    return locale.toString(date, format);
}

QString vbLongTime(const QTime &time, const QLocale &locale)
{
    const QString format = editUnquoted(locale.timeFormat(QLocale::LongFormat), [](QString part) {
        // Drops the time-zone letter; trimmed then removes the blank left behind, as in "HH:mm:ss
        // t".
        part.remove(QLatin1Char('t'));
        return part;
    });
    return locale.toString(time, format.trimmed());
}
