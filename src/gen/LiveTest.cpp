#include "LiveTest.h"

#include "Blanks.h"
#include "Generator.h"
#include "VbConstants.h"
#include "VbDateTime.h"

#include <QCoreApplication>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A text of the form as VB shows the literal it stands in: each doubled quote as one. The
// characters outside the code page, which the code writes as ChrW pieces, are shown as they are.
QString shownText(const QString &typed)
{
    return QString(typed).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// The typed title, or the empty text when the title is omitted: the dialog then gets an empty
// title bar text, the title argument is not left out.
QString dialogTitle(const BoxSettings &settings)
{
    return isSet(settings.Check_Title) ? QString() : shownText(settings.Text_Titel);
}

} // namespace

VbError VbError::typeMismatch()
{
    return {13, QCoreApplication::translate("VbError", "Typen unverträglich")};
}

VbError VbError::overflow()
{
    return {6, QCoreApplication::translate("VbError", "Überlauf")};
}

std::variant<qint32, VbError> toVbLong(const QString &text)
{
    QStringView number = trimBlanks(text);
    bool negative = false;
    if (!number.isEmpty() && (number.front() == u'-' || number.front() == u'+')) {
        negative = number.front() == u'-';
        number = number.mid(1);
    }
    if (number.isEmpty())
        return VbError::typeMismatch();
    for (const QChar c : number) {
        if (!isAsciiDigit(c))
            return VbError::typeMismatch();
    }

    // Leading zeros carry no value; more than ten digits after them cannot fit, however many
    // digits the text holds.
    while (number.size() > 1 && number.front() == u'0')
        number = number.mid(1);
    if (number.size() > 10)
        return VbError::overflow();
    qint64 magnitude = 0;
    for (const QChar c : number)
        magnitude = magnitude * 10 + (c.unicode() - u'0');
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return VbError::overflow();
    return static_cast<qint32>(value);
}

std::variant<MsgBoxCall, VbError> msgBoxTestCall(const BoxSettings &settings)
{
    MsgBoxCall call;
    call.prompt = shownText(settings.Text_MSGBOX);
    call.style = flagValue(settings);
    call.title = dialogTitle(settings);
    if (isSet(settings.Check_Help) && !trimBlanks(settings.txt_Helpfile).isEmpty()
        && !trimBlanks(settings.txt_Context).isEmpty()) {
        const auto context = toVbLong(settings.txt_Context);
        if (const auto *error = std::get_if<VbError>(&context))
            return *error;
        call.helpFile = shownText(settings.txt_Helpfile);
        call.helpContext = static_cast<double>(std::get<qint32>(context));
    }
    return call;
}

std::variant<InputBoxCall, VbError> inputBoxTestCall(
    const BoxSettings &settings, const QDateTime &now, const QLocale &locale)
{
    InputBoxCall call;
    call.prompt = shownText(settings.Text_MSGBOX);
    call.title = dialogTitle(settings);
    call.defaultText = inputBoxDefaultValue(settings, now, locale);
    // A position of blanks only counts as empty, as in the code.
    if (!trimBlanks(settings.txt_XPos).isEmpty()) {
        const auto x = toVbLong(settings.txt_XPos);
        if (const auto *error = std::get_if<VbError>(&x))
            return *error;
        call.xTwips = std::get<qint32>(x);
    }
    if (!trimBlanks(settings.txt_YPos).isEmpty()) {
        const auto y = toVbLong(settings.txt_YPos);
        if (const auto *error = std::get_if<VbError>(&y))
            return *error;
        call.yTwips = std::get<qint32>(y);
    }
    return call;
}

QString inputBoxDefaultValue(const BoxSettings &settings, const QDateTime &now, const QLocale &locale)
{
    if (!settings.Option_Default)
        return {};
    const QDate today = now.date();
    switch (*settings.Option_Default) {
    case 0: // Date
        return vbShortDate(today, locale);
    case 1: // Time
        return vbLongTime(now.time(), locale);
    case 2: // the literal text
        return shownText(settings.Text_Vorgabe);
    case 3: // Now
        return vbShortDate(today, locale) + u' ' + vbLongTime(now.time(), locale);
    case 4: // Format(Date, "dddd")
        return locale.standaloneDayName(today.dayOfWeek(), QLocale::LongFormat);
    case 5: // Year(Date)
        return QString::number(today.year());
    case 6: // Format(Date, "mmmm")
        return locale.standaloneMonthName(today.month(), QLocale::LongFormat);
    case 7: // Format(Date, "Ddd")
        return locale.standaloneDayName(today.dayOfWeek(), QLocale::ShortFormat);
    case 8: // Format(Date, "Long Date")
        return locale.toString(today, QLocale::LongFormat);
    case 9: // Format(Time, "hh:mm")
        return now.time().toString(QStringLiteral("hh:mm"));
    case 10: // Format(Date, "mmm")
        return locale.standaloneMonthName(today.month(), QLocale::ShortFormat);
    default:
        return {};
    }
}

MsgBoxCall errorBoxCall(const VbError &error)
{
    MsgBoxCall call;
    call.prompt
        = QCoreApplication::translate("LiveTest", "Ein Fehler ist aufgetreten.") + u'\r' + error.description;
    call.title = QCoreApplication::translate("LiveTest", "Error ID:") + QString::number(error.number);
    call.style = Vb::errorBoxStyle;
    return call;
}

MsgBoxCall wrongTabCall()
{
    MsgBoxCall call;
    call.prompt
        = QCoreApplication::translate("LiveTest", "Gehen Sie zuerst in den Bereich MsgBox oder InputBox.");
    // The box has no title of its own, so it shows the program's name.
    call.title = QStringLiteral("Parlanto");
    call.style = 0;
    return call;
}

QString returnedByMsgBox(int result)
{
    QString name = QString::number(result);
    for (const Vb::Constant &constant : Vb::results) {
        if (constant.value == result)
            name = constant.name.toString();
    }
    return QCoreApplication::translate("LiveTest", "Rückgabe: %1 (%2)").arg(name).arg(result);
}

QString returnedByInputBox(const std::optional<QString> &entry)
{
    if (!entry)
        return QCoreApplication::translate(
            "LiveTest", "Rückgabe: Abbrechen (leere Zeichenfolge, StrPtr = 0)");
    // As a VB text literal, its quotes doubled.
    const QString literal = u'"' + QString(*entry).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return QCoreApplication::translate("LiveTest", "Rückgabe: %1").arg(literal);
}
