#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Dates and times as text the way a Visual Basic programmer sees them under a locale: the short
// date with a four-digit year (24.12.2003, 12/24/2003) and the long time without a time zone
// (18:05:09). Used for Date, Time and Now in the input box test and for the notes list header.
QString vbShortDate(const QDate &date, const QLocale &locale);
QString vbLongTime(const QTime &time, const QLocale &locale);
