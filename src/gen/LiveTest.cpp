#include "LiveTest.h"

#include "Blanks.h"
#include "BoxTexts.h"
#include "Generator.h"
#include "VbConstants.h"
#include "VbDateTime.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <iterator>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A text of the form as VB's box shows the literal it stands in: each doubled quote as one. VB
// passes its texts to the box through the ANSI code page, so a character outside Windows-1252
// (written in the code as a ChrW piece) shows as "?", and the text ends at a NUL.
QString shownText(const QString &typed)
{
    QString shown = QString(typed).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (const qsizetype nul = shown.indexOf(QChar(u'\0')); nul >= 0)
        shown.truncate(nul);
    return inCodePage(shown);
}

// The typed title, or the empty text when the title is omitted: the dialog then gets an empty
// title bar text, the title argument is not left out.
QString dialogTitle(const BoxSettings &settings)
{
    return isSet(settings.Check_Title) ? QString() : shownText(settings.Text_Titel);
}

// What each kind of Option_Default gives when the test runs, beside the argument the code writes
// for it, so that the compiler checks that this table follows Vb::defaultArguments.
struct Moment {
    const BoxSettings &settings;
    QDate today;
    QTime time;
    const QLocale &locale;
};

struct DefaultValue {
    QStringView argument;
    QString (*value)(const Moment &at);
};

constexpr DefaultValue defaultValues[] = {
    {u", Date", [](const Moment &at) -> QString { return vbShortDate(at.today, at.locale); }},
    {u", Time", [](const Moment &at) -> QString { return vbLongTime(at.time, at.locale); }},
    {{}, [](const Moment &at) -> QString { return shownText(at.settings.Text_Vorgabe); }},
    {u", Now",
        [](const Moment &at) -> QString {
            return vbShortDate(at.today, at.locale) + u' ' + vbLongTime(at.time, at.locale);
        }},
    {u", Format(Date, \"dddd\")",
        [](const Moment &at) -> QString {
            return at.locale.standaloneDayName(at.today.dayOfWeek(), QLocale::LongFormat);
        }},
    {u", Year(Date)", [](const Moment &at) -> QString { return QString::number(at.today.year()); }},
    {u", Format(Date, \"mmmm\")",
        [](const Moment &at) -> QString {
            return at.locale.standaloneMonthName(at.today.month(), QLocale::LongFormat);
        }},
    {u", Format(Date, \"Ddd\")",
        [](const Moment &at) -> QString {
            return at.locale.standaloneDayName(at.today.dayOfWeek(), QLocale::ShortFormat);
        }},
    {u", Format(Date, \"Long Date\")",
        [](const Moment &at) -> QString { return at.locale.toString(at.today, QLocale::LongFormat); }},
    {u", Format(Time, \"hh:mm\")",
        [](const Moment &at) -> QString { return at.time.toString(QStringLiteral("hh:mm")); }},
    {u", Format(Date, \"mmm\")",
        [](const Moment &at) -> QString {
            return at.locale.standaloneMonthName(at.today.month(), QLocale::ShortFormat);
        }},
};

constexpr bool followsDefaultArguments()
{
    if (std::size(defaultValues) != std::size(Vb::defaultArguments))
        return false;
    for (std::size_t i = 0; i < std::size(defaultValues); ++i) {
        if (!Vb::sameSpelling(defaultValues[i].argument, Vb::defaultArguments[i]))
            return false;
    }
    return true;
}
static_assert(followsDefaultArguments(), "one default value per default argument, in their order");

} // namespace

QString inCodePage(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (Windows1252::holds(c)) {
            shown += c;
            continue;
        }
        shown += u'?';
        // A character beyond the first plane is one "?", as Windows converts it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return shown;
}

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
        && !BoxTexts::numberArgument(settings.txt_Context).isEmpty()) {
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
    // A position of blanks only, or a lone minus, counts as empty, as in the code.
    if (!BoxTexts::numberArgument(settings.txt_XPos).isEmpty()) {
        const auto x = toVbLong(settings.txt_XPos);
        if (const auto *error = std::get_if<VbError>(&x))
            return *error;
        call.xTwips = std::get<qint32>(x);
    }
    if (!BoxTexts::numberArgument(settings.txt_YPos).isEmpty()) {
        const auto y = toVbLong(settings.txt_YPos);
        if (const auto *error = std::get_if<VbError>(&y))
            return *error;
        call.yTwips = std::get<qint32>(y);
    }
    return call;
}

QString inputBoxDefaultValue(const BoxSettings &settings, const QDateTime &now, const QLocale &locale)
{
    if (!settings.Option_Default || *settings.Option_Default < 0
        || *settings.Option_Default >= int(std::size(defaultValues)))
        return {};
    return defaultValues[*settings.Option_Default].value({settings, now.date(), now.time(), locale});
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
