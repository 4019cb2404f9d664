/*
 * Checks words and texts typed into the form against Visual Basic's rules. It says whether a word
 * is reserved, why a typed name cannot serve as a variable name, and whether a text holds a quote
 * that is not doubled. Keywords are matched with sameName against the table below. A name's
 * letters must pass Windows1252::holds as well as Qt's letter test.
 */
#include "VbSourceChecks.h"

#include "Blanks.h"
#include "VbToken.h"
#include "Windows1252.h"

#include <algorithm>
#include <iterator>

namespace {

// The reserved words of Visual Basic for Applications: statements, the words that mark parts of
// them, operators, types, literals and the functions the language itself reserves.
// clang-format off
constexpr QStringView keywords[] = {
    u"Abs", u"AddressOf", u"And", u"Any", u"Array", u"As", u"Attribute",
    u"Boolean", u"ByRef", u"Byte", u"ByVal",
    u"Call", u"Case", u"CBool", u"CByte", u"CCur", u"CDate", u"CDbl", u"CDec", u"CInt", u"Circle",
    u"CLng", u"CLngLng", u"CLngPtr", u"Close", u"Const", u"CSng", u"CStr", u"Currency", u"CVar",
    u"CVErr",
    u"Date", u"Debug", u"Decimal", u"Declare", u"DefBool", u"DefByte", u"DefCur", u"DefDate",
    u"DefDbl", u"DefDec", u"DefInt", u"DefLng", u"DefLngLng", u"DefLngPtr", u"DefObj", u"DefSng",
    u"DefStr", u"DefVar", u"Dim", u"Do", u"DoEvents", u"Double",
    u"Each", u"Else", u"ElseIf", u"Empty", u"End", u"EndIf", u"Enum", u"Eqv", u"Erase", u"Error",
    u"Event", u"Exit",
    u"False", u"Fix", u"For", u"Friend", u"Function",
    u"Get", u"Global", u"GoSub", u"GoTo",
    u"If", u"Imp", u"Implements", u"In", u"Input", u"InputB", u"Int", u"Integer", u"Is",
    u"LBound", u"Len", u"LenB", u"Let", u"Like", u"Lock", u"Long", u"LongLong", u"LongPtr", u"Loop",
    u"LSet",
    u"Me", u"Mod",
    u"New", u"Next", u"Not", u"Nothing", u"Null",
    u"Object", u"On", u"Open", u"Option", u"Optional", u"Or",
    u"ParamArray", u"Preserve", u"Print", u"Private", u"Property", u"PSet", u"Public", u"Put",
    u"RaiseEvent", u"ReDim", u"Rem", u"Resume", u"Return", u"RSet",
    u"Scale", u"Seek", u"Select", u"Set", u"Sgn", u"Shared", u"Single", u"Spc", u"Static", u"Step",
    u"Stop", u"String", u"Sub",
    u"Tab", u"Then", u"To", u"True", u"Type", u"TypeOf",
    u"UBound", u"Unlock", u"Until",
    u"Variant",
    u"Wend", u"While", u"With", u"WithEvents", u"Write",
    u"Xor",
};
// clang-format on

// A letter as the VB editor takes it in a name: one of the code page, such as ä or ß.
bool isNameLetter(QChar c)
{
    // Both tests must pass: Qt's letter category, and the code page.
    return c.isLetter() && Windows1252::holds(c);
}

bool isNameCharacter(QChar c)
{
    // Only ASCII digits are allowed. The lexer's isWordChar accepts any QChar::isLetterOrNumber,
    // so a name can lex as a word and still be refused here.
    return isNameLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

bool VbSourceChecks::isKeyword(QStringView word)
{
    // A linear search over the table. It uses sameName, the comparison that token patterns use for
    // names in any letter case.
    return std::any_of(std::begin(keywords), std::end(keywords),
        [&](QStringView keyword) { return sameName(keyword, word); });
}

QString VbSourceChecks::nameProblem(QStringView typed)
{
    // Blanks around the name are ignored. An empty or all-blank entry gives an empty message, as a
    // valid name does.
    const QStringView name = trimBlanks(typed);
    if (name.isEmpty())
        return {};
    const QString invalid = tr("Kein gültiger Variablenname: %1");
    // Only the first problem found is reported, checked in this order: first letter, each
    // character, length, reserved word. "1a" reports the first letter; "a-b" reports "-".
    if (!isNameLetter(name.front()))
        return invalid.arg(tr("er muss mit einem Buchstaben beginnen"));
    const auto wrong = std::find_if_not(name.begin(), name.end(), isNameCharacter);
    if (wrong != name.end()) {
        return invalid.arg(
            tr("„%1“ ist nicht erlaubt, nur Buchstaben, Ziffern und _").arg(QStringView(wrong, 1)));
    }
    // The length counts UTF-16 code units of the trimmed name.
    if (name.size() > maxNameLength)
        return invalid.arg(tr("mehr als %1 Zeichen").arg(maxNameLength));
    // Checked last, so a name with a bad character reports the character, even if it also
    // resembles a keyword.
    if (isKeyword(name))
        return invalid.arg(tr("%1 ist ein Schlüsselwort").arg(name));
    return {};
}

bool VbSourceChecks::hasLoneQuote(QStringView text)
{
    // Pairs up quotes from the left: a doubled quote is passed over, and a single one returns
    // true, including one at the very end. In a""b both quotes pair and the result is false; in
    // """ the first two pair and the third is lone.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'"')
            continue;
        if (i + 1 == text.size() || text[i + 1] != u'"')
            return true;
        // Steps over the second quote of the pair so it cannot start another pair.
        ++i;
    }
    return false;
}
