#include "ArgumentReader.h"

#include "BoxTexts.h"
#include "FormFields.h"
#include "TokenPattern.h"
#include "VbConstants.h"
#include "VbLexer.h"
#include "VbNumber.h"
#include "Windows1252.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace {

// The prompt box takes FormDefaults::promptLimit characters, a line break counting as its two;
// each one-line box its own limit, the digit boxes what a line edit takes by default.
constexpr qsizetype promptLimit = FormDefaults::promptLimit;
constexpr qsizetype lineBoxLimit = 32767;

qsizetype limitOf(ArgumentReader::TextRole role)
{
    switch (role) {
    case ArgumentReader::TextRole::Prompt:
        return promptLimit;
    case ArgumentReader::TextRole::Title:
        return BoxTexts::titleLimit;
    case ArgumentReader::TextRole::HelpFile:
        return BoxTexts::helpFileLimit;
    case ArgumentReader::TextRole::Default:
        return BoxTexts::defaultTextLimit;
    case ArgumentReader::TextRole::ComparedValue:
        return BoxTexts::comparedValueLimit;
    }
    return lineBoxLimit;
}

// Format(Date, "…"), Format$(Now, "…") or Format(Time, "…"): a date default, whether or not the
// form offers its format.
bool isDateFormat(const VbStatement &s, TokenRange range)
{
    const int b = range.begin;
    return range.size() == 6 && (s.isWord(b, u"Format") || s.isWord(b, u"Format$"))
        && s.is(b + 1, TokenKind::OpenParen) && s.partner(b + 1) == b + 5
        && (s.isWord(b + 2, u"Date") || s.isWord(b + 2, u"Now") || s.isWord(b + 2, u"Time"))
        && s.is(b + 3, TokenKind::Comma) && s.is(b + 4, TokenKind::String);
}

// The formats among the default values, as a refusal lists them: "Format(Date, "dddd"), … und
// Format(Date, "mmm")".
QString offeredFormats()
{
    QStringList formats;
    for (const QStringView argument : Vb::defaultArguments) {
        if (argument.startsWith(u", Format("))
            formats.append(argument.mid(2).toString());
    }
    const QString last = formats.takeLast();
    return ArgumentReader::tr("%1 und %2").arg(formats.join(QStringLiteral(", ")), last);
}

// The flag constants by the group of controls they belong to: two names of one group cannot be
// set at once.
enum FlagGroup {
    ButtonSet,
    Icon,
    DefaultButton,
    Modality,
    Help,
    RightToLeft,
    RightAligned,
    Foreground,
    Groups
};

struct FlagConstant {
    Vb::Constant constant;
    FlagGroup group;
};

struct Tables {
    std::vector<TokenPattern> lineBreaks; // by Combo_Enter index
    std::vector<qsizetype> separatorMiddle; // where the constant stands in each separator
    // Line breaks the form has no separator for, each with the separator closest to it.
    struct OtherLineBreak {
        TokenPattern pattern;
        int separator;
        bool lineFeedAlone;
    };
    std::vector<OtherLineBreak> otherLineBreaks;
    std::vector<std::pair<TokenPattern, int>> defaults; // by Option_Default index
    std::vector<FlagConstant> flags;
};

Tables makeTables()
{
    Tables t;
    // Each separator closes a literal and opens the next; between two empty literals it is a
    // whole expression whose middle is the line-break constant.
    for (const QStringView separator : Vb::lineBreakSeparators) {
        t.lineBreaks.emplace_back(u'"' + separator.toString() + u'"', 2, 2);
        t.separatorMiddle.push_back(separator.indexOf(t.lineBreaks.back().text()));
    }
    const auto indexOf = [&](QStringView name) {
        for (std::size_t i = 0; i < t.lineBreaks.size(); ++i) {
            if (sameName(t.lineBreaks[i].text(), name))
                return int(i);
        }
        return -1;
    };
    // A carriage return with its line feed is what vbCrLf writes; so is vbNewLine. A line feed
    // alone breaks the line of a message box just as well.
    const int crLf = indexOf(u"vbCrLf");
    for (const char *pair :
        {"vbCr & vbLf", "Chr(13) & Chr(10)", "vbCr & Chr(10)", "Chr(13) & vbLf", "vbNewLine"})
        t.otherLineBreaks.push_back({TokenPattern(QString::fromLatin1(pair)), crLf, false});
    for (const char *lineFeed : {"vbLf", "Chr(10)"})
        t.otherLineBreaks.push_back({TokenPattern(QString::fromLatin1(lineFeed)), crLf, true});

    for (std::size_t i = 0; i < std::size(Vb::defaultArguments); ++i) {
        if (int(i) != Vb::literalDefault)
            t.defaults.emplace_back(TokenPattern(Vb::defaultArguments[i].toString(), 1), int(i));
    }

    for (const Vb::Constant &c : Vb::buttonSets)
        t.flags.push_back({c, ButtonSet});
    for (const Vb::Constant &c : Vb::icons)
        t.flags.push_back({c, Icon});
    t.flags.push_back({Vb::defaultButton1, DefaultButton});
    for (const Vb::Constant &c : Vb::defaultButtons)
        t.flags.push_back({c, DefaultButton});
    t.flags.push_back({Vb::applicationModal, Modality});
    t.flags.push_back({Vb::systemModal, Modality});
    t.flags.push_back({Vb::helpButton, Help});
    t.flags.push_back({Vb::rightToLeftReading, RightToLeft});
    t.flags.push_back({Vb::rightAligned, RightAligned});
    t.flags.push_back({Vb::setForeground, Foreground});
    return t;
}

const Tables &tables()
{
    static const Tables t = makeTables();
    return t;
}

const FlagConstant *flagConstant(QStringView name)
{
    for (const FlagConstant &flag : tables().flags) {
        if (sameName(flag.constant.name, name))
            return &flag;
    }
    return nullptr;
}

QString subject(ArgumentReader::TextRole role)
{
    switch (role) {
    case ArgumentReader::TextRole::Prompt:
        return ArgumentReader::tr("Der Text");
    case ArgumentReader::TextRole::Title:
        return ArgumentReader::tr("Die Überschrift");
    case ArgumentReader::TextRole::HelpFile:
        return ArgumentReader::tr("Die Hilfedatei");
    case ArgumentReader::TextRole::Default:
        return ArgumentReader::tr("Der Vorgabewert");
    case ArgumentReader::TextRole::ComparedValue:
        return ArgumentReader::tr("Der Vergleichswert");
    }
    return {};
}

QString subject(ArgumentReader::DigitsRole role)
{
    switch (role) {
    case ArgumentReader::DigitsRole::XPos:
        return ArgumentReader::tr("Die x-Position");
    case ArgumentReader::DigitsRole::YPos:
        return ArgumentReader::tr("Die y-Position");
    case ArgumentReader::DigitsRole::Context:
        return ArgumentReader::tr("Der Kontext");
    }
    return {};
}

QString cannotBeSet(const QString &what)
{
    return ArgumentReader::tr("%1 kann im Formular nicht eingestellt werden").arg(what);
}

// A name of what a message box returns, vbOK to vbNo.
bool isResult(QStringView name)
{
    return std::any_of(std::begin(Vb::results), std::end(Vb::results),
        [&](const Vb::Constant &c) { return sameName(c.name, name); });
}

// The UTF-16 code unit that a call of Chr, Chr$, ChrW or ChrW$ with a constant argument gives:
// ChrW(&H2192), ChrW(-1), Chr$(128). Nothing when the operand is no such call; -1 when the
// argument stands for no character. Chr takes a byte of the code page, ChrW a code unit, negative
// ones counted from 65536 as VB does.
std::optional<int> characterCall(const VbStatement &s, TokenRange operand)
{
    const int n = operand.size();
    if ((n != 4 && n != 5) || s.kind(operand.begin) != TokenKind::Identifier
        || s.kind(operand.begin + 1) != TokenKind::OpenParen || s.kind(operand.end - 2) != TokenKind::Number
        || s.kind(operand.end - 1) != TokenKind::CloseParen)
        return std::nullopt;
    const bool negative = n == 5;
    if (negative && !s.isOperator(operand.begin + 2, u"-"))
        return std::nullopt;
    QStringView name = s.text(operand.begin);
    if (name.endsWith(u'$'))
        name.chop(1);
    const bool wide = sameName(name, u"ChrW");
    if (!wide && !sameName(name, u"Chr"))
        return std::nullopt;

    const VbNumber number = VbNumber::parse(s.text(operand.end - 2));
    const qint64 value = negative ? -number.value : number.value;
    if (number.kind != VbNumber::Whole)
        return -1;
    if (wide && value >= -32768 && value <= 65535)
        return int(value < 0 ? value + 65536 : value);
    if (!wide && value >= 0 && value <= 255)
        return Windows1252::charOf(uchar(value)).unicode();
    return -1;
}

bool isDecimalDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

ArgumentReader::ArgumentReader(const VbStatement &statement, ReadError &error)
    : m_statement(statement)
    , m_error(error)
{
}

bool ArgumentReader::readPrompt(TokenRange range, QString &prompt, std::optional<int> &separator,
    std::vector<ChangedLineBreak> &changed) const
{
    separator.reset();
    return readTextParts(range, TextRole::Prompt, prompt, &separator, &changed);
}

bool ArgumentReader::readText(TokenRange range, TextRole role, QString &text) const
{
    return readTextParts(range, role, text, nullptr, nullptr);
}

// The operands between the &s, each a literal or, in the prompt, a line break.
bool ArgumentReader::readTextParts(TokenRange range, TextRole role, QString &text,
    std::optional<int> *separator, std::vector<ChangedLineBreak> *changed) const
{
    const VbStatement &s = m_statement;
    text.resize(std::min(s.text(range).size(), limitOf(role)));
    TextBuffer out{text.data(), 0, role, separator, {}, changed};
    int begin = range.begin;
    // The closing parentheses of the groups the reader stands in: ("a" & vbCr) is "a" & vbCr.
    std::vector<int> groups;
    while (true) {
        int groupEnd = groups.empty() ? range.end : groups.back();
        // A group in parentheses that is a whole operand is entered, however deep.
        while (s.is(begin, TokenKind::OpenParen)) {
            const int close = s.partner(begin);
            if (close >= groupEnd || s.kind(close) != TokenKind::CloseParen
                || !(close + 1 == groupEnd || s.isOperator(close + 1, u"&")))
                break;
            groups.push_back(close);
            groupEnd = close;
            ++begin;
        }
        // A line break spelt otherwise may span an & of its own: vbCr & vbLf.
        int end = changedLineBreakAt(begin, {begin, groupEnd}, out);
        if (end < 0)
            return false;
        if (end == begin) {
            while (end < groupEnd && !s.isOperator(end, u"&"))
                end = s.stepOver(end);
            end = std::min(end, groupEnd);
            if (end == begin) {
                if (begin > range.begin && s.isOperator(begin - 1, u"&"))
                    return s.fail(m_error, begin - 1, tr("Nach dem & fehlt ein Text"));
                if (s.isOperator(begin, u"&"))
                    return s.fail(m_error, begin, tr("Vor dem & fehlt ein Text"));
                return s.fail(m_error, begin, tr("Hier fehlt ein Text"));
            }
            if (!readOperand({begin, end}, out))
                return false;
        }
        while (!groups.empty() && end == groups.back()) {
            groups.pop_back();
            ++end;
        }
        if (end >= range.end) {
            text.resize(out.size);
            return true;
        }
        begin = end + 1;
    }
}

// The end of the line break at begin that the form has no separator for, begin when none stands
// there, or -1 when it cannot be taken.
int ArgumentReader::changedLineBreakAt(int begin, TokenRange range, TextBuffer &out) const
{
    const VbStatement &s = m_statement;
    const Tables &t = tables();
    for (const auto &[pattern, separator, lineFeedAlone] : t.otherLineBreaks) {
        const TokenRange operand{begin, begin + pattern.size()};
        if (operand.end > range.end || (operand.end < range.end && !s.isOperator(operand.end, u"&"))
            || !pattern.matches(s, operand))
            continue;
        const QString written = s.quoted(operand);
        if (!addLineBreak(separator, written, s.offset(begin), out))
            return -1;
        if (out.changed)
            out.changed->push_back(
                {s.offset(begin), written, t.lineBreaks[std::size_t(separator)].text(), lineFeedAlone});
        return operand.end;
    }
    return begin;
}

bool ArgumentReader::readOperand(TokenRange operand, TextBuffer &out) const
{
    const VbStatement &s = m_statement;
    if (operand.size() == 1 && s.kind(operand.begin) == TokenKind::String)
        return readLiteral(operand.begin, out);

    const Tables &t = tables();
    for (std::size_t i = 0; i < t.lineBreaks.size(); ++i) {
        if (t.lineBreaks[i].matches(s, operand))
            return addLineBreak(int(i), t.lineBreaks[i].text(), s.offset(operand.begin), out);
    }
    if (const std::optional<int> unit = characterCall(s, operand))
        return addCharacter(*unit, operand, out);
    // The generator writes a tab as vbTab.
    if (operand.size() == 1 && s.kind(operand.begin) == TokenKind::Identifier
        && sameName(s.text(operand.begin), u"vbTab"))
        return addCharacter(u'\t', operand, out);
    // A text, or one in parentheses, followed by more without an & between them: what is missing
    // is the &.
    const bool group = s.is(operand.begin, TokenKind::OpenParen)
        && s.kind(s.partner(operand.begin)) == TokenKind::CloseParen;
    if ((s.kind(operand.begin) == TokenKind::String || group) && s.stepOver(operand.begin) < operand.end)
        return s.fail(m_error, s.stepOver(operand.begin), tr("Hier wird & erwartet"));
    return s.fail(m_error, operand,
        tr("%1 ist kein fester Text, sondern der Ausdruck %2").arg(subject(out.role), s.quoted(operand)));
}

// A character written as a call. Line breaks have their own way into the form, and a quote is
// held doubled, as it stands in a literal.
bool ArgumentReader::addCharacter(int unit, TokenRange operand, TextBuffer &out) const
{
    const VbStatement &s = m_statement;
    if (unit < 0)
        return s.fail(m_error, operand, tr("%1 steht für kein Zeichen").arg(s.quoted(operand)));
    if (unit == u'\r' || unit == u'\n')
        return s.fail(m_error, operand, cannotBeSet(s.quoted(operand)));
    const QChar units[2] = {QChar(char16_t(unit)), QChar(char16_t(unit))};
    return append(out, QStringView(units, unit == u'"' ? 2 : 1), s.offset(operand.begin));
}

// The text between the quotes as it stands: doubled quotes stay doubled, as the form holds them.
// A literal the lexer joined holds the generator's separators; each is a line break.
bool ArgumentReader::readLiteral(int index, TextBuffer &out) const
{
    const Tables &t = tables();
    const QStringView source = m_statement.source();
    const QChar *const text = source.data();
    const Token &literal = m_statement.token(index);
    const qsizetype end = literal.end() - 1;
    qsizetype run = literal.offset + 1;
    qsizetype pos = run;
    while (true) {
        while (pos < end && text[pos] != u'"')
            ++pos;
        if (pos == end)
            break;
        if (text[pos + 1] == u'"') {
            pos += 2;
            continue;
        }
        if (pos > run && !append(out, source.mid(run, pos - run), run))
            return false;
        const int lineBreak
            = literal.lineBreaks >= 0 ? literal.lineBreaks : std::max(VbLexer::separatorAt(source, pos), 0);
        if (!addLineBreak(lineBreak, t.lineBreaks[std::size_t(lineBreak)].text(),
                pos + t.separatorMiddle[std::size_t(lineBreak)], out))
            return false;
        pos += Vb::lineBreakSeparators[lineBreak].size();
        run = pos;
    }
    return append(out, source.mid(run, end - run), run);
}

// A line break at the given place: only the prompt holds any, all of one kind, and each counts as
// its two characters.
bool ArgumentReader::addLineBreak(int lineBreak, QStringView written, qsizetype offset, TextBuffer &out) const
{
    const bool sameKind = !out.separator || !*out.separator || **out.separator == lineBreak;
    if (out.role != TextRole::Prompt || !sameKind || out.size + 2 > promptLimit)
        return refuseLineBreak(!sameKind, written, offset, out);
    if (out.separator && !*out.separator) {
        *out.separator = lineBreak;
        out.firstBreak = written.toString();
    }
    out.data[out.size++] = u'\r';
    out.data[out.size++] = u'\n';
    return true;
}

bool ArgumentReader::refuseLineBreak(
    bool mixed, QStringView written, qsizetype offset, const TextBuffer &out) const
{
    m_error.offset = offset;
    if (out.role != TextRole::Prompt) {
        m_error.message = tr("%1 kann keinen Zeilenumbruch enthalten").arg(subject(out.role));
    } else if (mixed) {
        m_error.message = tr("Der Text mischt die Zeilenumbrüche %1 und %2").arg(out.firstBreak, written);
    } else {
        // A line break that crosses the limit is pointed at as a whole.
        m_error.message = tr("%1 ist länger als %2 Zeichen").arg(subject(out.role)).arg(promptLimit);
    }
    return false;
}

bool ArgumentReader::append(TextBuffer &out, QStringView part, qsizetype partOffset) const
{
    const qsizetype limit = limitOf(out.role);
    if (out.size + part.size() > limit) {
        // The cursor goes to the first character beyond the limit.
        m_error.offset = partOffset + (limit - out.size);
        m_error.message = tr("%1 ist länger als %2 Zeichen").arg(subject(out.role)).arg(limit);
        return false;
    }
    std::copy(part.begin(), part.end(), out.data + out.size);
    out.size += part.size();
    return true;
}

bool ArgumentReader::readFlags(TokenRange range, Flags &flags) const
{
    const VbStatement &s = m_statement;
    flags = {};
    // Parentheses around the whole sum change nothing of it.
    while (range.size() > 2 && s.is(range.begin, TokenKind::OpenParen)
        && s.partner(range.begin) == range.end - 1)
        range = {range.begin + 1, range.end - 1};
    if (range.isEmpty())
        return true;

    // Or joins sums; + binds closer, as in VB.
    std::array<int, Groups> named;
    named.fill(-1);
    qint64 total = 0;
    qint64 sum = 0;
    bool namesOnly = true;
    bool expectTerm = true;
    for (int i = range.begin; i < range.end; ++i) {
        if (!expectTerm) {
            if (s.isWord(i, u"Or")) {
                total |= sum;
                sum = 0;
            } else if (!s.isOperator(i, u"+")) {
                return s.fail(m_error, i, tr("Hier wird + oder Or erwartet"));
            }
            expectTerm = true;
            continue;
        }
        expectTerm = false;
        // A minus sign belongs to the number it stands before.
        const bool negative
            = s.isOperator(i, u"-") && i + 1 < range.end && s.kind(i + 1) == TokenKind::Number;
        if (negative)
            ++i;
        if (s.kind(i) == TokenKind::Identifier && !s.isWord(i, u"Or")) {
            const FlagConstant *flag = flagConstant(s.text(i));
            if (!flag && isResult(s.text(i)))
                return s.fail(m_error, i, tr("%1 ist keine Konstante für die Schaltflächen").arg(s.text(i)));
            if (!flag)
                return s.fail(m_error, i, tr("Unbekannte Konstante %1").arg(s.text(i)));
            if (const int other = named[flag->group]; other >= 0) {
                if (sameName(s.text(other), s.text(i)))
                    return s.fail(m_error, i, tr("%1 steht zweimal da").arg(flag->constant.name));
                return s.fail(
                    m_error, i, tr("%1 und %2 schließen einander aus").arg(s.text(other), s.text(i)));
            }
            named[flag->group] = i;
            sum += flag->constant.value;
            if (flag->constant.value == 0 && (flag->group == Modality || flag->group == DefaultButton))
                flags.standard.push_back({s.offset(i), flag->constant.name});
        } else if (s.kind(i) == TokenKind::Number) {
            const VbNumber number = VbNumber::parse(s.text(i));
            if (number.kind == VbNumber::TooBig)
                return s.fail(m_error, i, tr("Die Zahl %1 ist zu groß").arg(s.text(i)));
            if (number.kind == VbNumber::NotWhole)
                return s.fail(m_error, i, tr("Die Zahl %1 ist keine ganze Zahl").arg(s.text(i)));
            sum += negative ? -number.value : number.value;
            namesOnly = false;
        } else {
            return s.fail(m_error, i, tr("Hier wird eine Konstante oder eine ganze Zahl erwartet"));
        }
        if (sum > std::numeric_limits<qint32>::max() || sum < std::numeric_limits<qint32>::min())
            return s.fail(m_error, i, tr("Die Summe ist zu groß"));
    }
    if (expectTerm)
        return s.fail(
            m_error, range.end - 1, tr("Nach %1 fehlt eine Konstante oder Zahl").arg(s.text(range.end - 1)));
    total |= sum;

    flags.value = int(total);
    flags.namesOnly = namesOnly;
    return validateFlags(range, flags);
}

// Whether the form has a control for every part of the value.
bool ArgumentReader::validateFlags(TokenRange range, const Flags &flags) const
{
    const VbStatement &s = m_statement;
    const qint64 value = flags.value;
    // The first term that carries the offending bits, for the cursor.
    const auto failAt = [&](qint64 bits, const QString &message) {
        for (int i = range.begin; i < range.end; ++i) {
            qint64 term = 0;
            if (const FlagConstant *flag
                = s.kind(i) == TokenKind::Identifier ? flagConstant(s.text(i)) : nullptr)
                term = flag->constant.value;
            else if (s.kind(i) == TokenKind::Number)
                term = VbNumber::parse(s.text(i)).value;
            if (term & bits)
                return s.fail(m_error, i, message);
        }
        return s.fail(m_error, range, message);
    };

    if (value < 0)
        return failAt(~qint64(0x7FFFFFFF), cannotBeSet(tr("Der Wert %1").arg(value)));
    for (const Vb::Constant &flag : {Vb::systemModal, Vb::setForeground}) {
        if (value & flag.value)
            return failAt(flag.value, cannotBeSet(QStringLiteral("%1 (%2)").arg(flag.name).arg(flag.value)));
    }
    const qint64 known = Vb::buttonSetMask | Vb::iconMask | Vb::defaultButtonMask | Vb::helpButton.value
        | Vb::rightToLeftReading.value | Vb::rightAligned.value;
    if (const qint64 unknown = value & ~known)
        return failAt(unknown, cannotBeSet(tr("Der Wert %1").arg(unknown)));

    const auto listed = [](const auto &table, qint64 part) {
        for (const Vb::Constant &c : table) {
            if (c.value == part)
                return true;
        }
        return false;
    };
    const qint64 buttonSet = value & Vb::buttonSetMask;
    if (!listed(Vb::buttonSets, buttonSet))
        return failAt(buttonSet, cannotBeSet(tr("Der Buttontyp %1").arg(buttonSet)));
    const qint64 icon = value & Vb::iconMask;
    if (icon != 0 && !listed(Vb::icons, icon))
        return failAt(icon, cannotBeSet(tr("Das Symbol %1").arg(icon)));
    return true;
}

bool ArgumentReader::readDigits(TokenRange range, DigitsRole role, QString &digits) const
{
    const VbStatement &s = m_statement;
    digits.clear();
    for (int i = range.begin; i < range.end; ++i) {
        const bool minus = s.isOperator(i, u"-");
        const bool number = s.kind(i) == TokenKind::Number && isDecimalDigits(s.text(i))
            && !(i > range.begin && s.kind(i - 1) == TokenKind::Number);
        if (!minus && !number) {
            return s.fail(m_error, range,
                tr("%1 ist keine Zahl, sondern der Ausdruck %2").arg(subject(role), s.quoted(range)));
        }
        digits += s.text(i);
    }
    // The box holds an optional leading minus and digits, nothing else.
    if (BoxTexts::numberArgument(digits).isEmpty())
        return s.fail(m_error, range,
            tr("%1 ist keine Zahl, sondern der Ausdruck %2").arg(subject(role), s.quoted(range)));
    if (digits.size() > lineBoxLimit)
        return s.fail(
            m_error, range, tr("%1 ist länger als %2 Zeichen").arg(subject(role)).arg(lineBoxLimit));
    return true;
}

bool ArgumentReader::readDefault(TokenRange range, int &kind, QString &literal) const
{
    const VbStatement &s = m_statement;
    for (const auto &[pattern, index] : tables().defaults) {
        if (pattern.matches(s, range)) {
            kind = index;
            return true;
        }
    }
    kind = Vb::literalDefault;
    // A whole number stands for its text, as VB turns it into one.
    if (range.size() == 1 && s.kind(range.begin) == TokenKind::Number) {
        const VbNumber number = VbNumber::parse(s.text(range.begin));
        if (number.kind == VbNumber::Whole) {
            literal = QString::number(number.value);
            return true;
        }
    }
    if (isDateFormat(s, range)) {
        return s.fail(m_error, range,
            tr("%1 kann im Formular nicht als Vorgabe eingestellt werden; es bietet %2")
                .arg(s.quoted(range), offeredFormats()));
    }
    return readText(range, TextRole::Default, literal);
}

bool ArgumentReader::readOperator(int i, int &index) const
{
    const VbStatement &s = m_statement;
    if (s.is(i, TokenKind::Operator)) {
        QStringView op = s.text(i);
        // The VB editor writes these round the other way.
        static constexpr std::pair<QStringView, QStringView> turned[]
            = {{u"=<", u"<="}, {u"=>", u">="}, {u"><", u"<>"}};
        for (const auto &[written, meant] : turned) {
            if (op == written)
                op = meant;
        }
        for (std::size_t k = 0; k < std::size(Vb::operators); ++k) {
            if (Vb::operators[k] == op) {
                index = int(k);
                return true;
            }
        }
    }
    return s.fail(m_error, i, tr("Hier wird ein Vergleich erwartet: =, <, >, <>, >= oder <="));
}

bool ArgumentReader::readComparedValue(
    TokenRange range, bool numbersAreResults, int &norm, QString &text) const
{
    const VbStatement &s = m_statement;
    if (range.isEmpty())
        return s.fail(m_error, range.begin, tr("Hier fehlt der Vergleichswert"));

    // A result constant, or in the MsgBox condition the number of one: "= 6" is "= vbYes".
    QStringView result;
    QString shown;
    if (range.size() == 1 && s.kind(range.begin) == TokenKind::Identifier && isResult(s.text(range.begin))) {
        result = s.text(range.begin);
        shown = result.toString();
    } else if (numbersAreResults && range.size() == 1 && s.kind(range.begin) == TokenKind::Number) {
        const VbNumber number = VbNumber::parse(s.text(range.begin));
        shown = s.text(range.begin).toString();
        for (const Vb::Constant &c : Vb::results) {
            if (number.kind == VbNumber::Whole && c.value == number.value) {
                result = c.name;
                shown = QStringLiteral("%1 (%2)").arg(c.name).arg(c.value);
            }
        }
    }
    if (!shown.isEmpty()) {
        for (std::size_t k = 0; k < std::size(Vb::comparedConstants); ++k) {
            if (!result.isEmpty() && sameName(Vb::comparedConstants[k], result)) {
                norm = int(k);
                return true;
            }
        }
        return s.fail(
            m_error, range, tr("%1 kann im Formular nicht als Vergleichswert eingestellt werden").arg(shown));
    }
    norm = Vb::customComparedValue;
    return readText(range, TextRole::ComparedValue, text);
}
