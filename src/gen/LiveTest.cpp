#include "LiveTest.h"

#include "Blanks.h"
#include "Generator.h"
#include "VbConstants.h"
#include "VbDateTime.h"

#include <QCoreApplication>
#include <iterator>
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
