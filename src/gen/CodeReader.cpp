#include "CodeReader.h"

#include "ArgumentReader.h"
#include "Blanks.h"
#include "Generator.h"
#include "LeftOut.h"
#include "VbConstants.h"
#include "VbLexer.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace {

// The arguments of MsgBox and InputBox by their VB names, and the order in which each function
// takes them without names.
enum Role { Prompt, Buttons, Title, HelpFile, Context, Default, XPos, YPos, RoleCount };
constexpr QStringView roleNames[RoleCount]
    = {u"Prompt", u"Buttons", u"Title", u"HelpFile", u"Context", u"Default", u"XPos", u"YPos"};
constexpr Role msgBoxOrder[] = {Prompt, Buttons, Title, HelpFile, Context};
constexpr Role inputBoxOrder[] = {Prompt, Title, Default, XPos, YPos, HelpFile, Context};

// The words that give a statement its shape cannot name its variable.
bool isKeyword(QStringView word)
{
    static constexpr QStringView keywords[]
        = {u"As", u"Call", u"Case", u"Dim", u"If", u"InputBox", u"MsgBox", u"Or", u"Select", u"Then"};
    return std::any_of(std::begin(keywords), std::end(keywords),
        [&](QStringView keyword) { return sameName(keyword, word); });
}

using Arguments = std::array<std::optional<TokenRange>, RoleCount>;

// The shape of the statement around the call.
enum class Form {
    Statement, // MsgBox "…", Call MsgBox(…), InputBox "…"
    Condition, // If MsgBox(…) = vbYes Then
    Assignment, // Antwort = MsgBox(…): the complete form; Name = InputBox(…): the answer in a variable
    Selection, // Select Case MsgBox(…): the plain statement; its cases are left out
};

// How a statement after the box's own statement stands in the blocks of If and Select Case.
enum class Shape { Other, BlockStart, OneLineIf, Branch, BlockEnd };

Shape shapeOf(const VbStatement &s)
{
    if (s.isWord(0, u"If"))
        return s.isWord(s.size() - 1, u"Then") ? Shape::BlockStart : Shape::OneLineIf;
    if (s.isWord(0, u"Select") && s.isWord(1, u"Case"))
        return Shape::BlockStart;
    if (s.isWord(0, u"ElseIf") || s.isWord(0, u"Else") || s.isWord(0, u"Case"))
        return Shape::Branch;
    if (s.isWord(0, u"EndIf") || (s.isWord(0, u"End") && (s.isWord(1, u"If") || s.isWord(1, u"Select"))))
        return Shape::BlockEnd;
    return Shape::Other;
}

// "End Sub" or "End Function": the end of the procedure around the statement.
bool isProcedureEnd(const VbStatement &s)
{
    return s.size() == 2 && s.isWord(0, u"End") && (s.isWord(1, u"Sub") || s.isWord(1, u"Function"));
}

// MsgBox, InputBox and InputBox$, wherever they stand.
bool isBoxCall(QStringView word)
{
    return sameName(word, u"MsgBox") || sameName(word, u"InputBox") || sameName(word, u"InputBox$");
}

// Code compared line by line, without blanks at either end, runs of blanks, empty lines and
// letter case; the first `limit` lines only, when one is given.
QStringList comparableLines(QStringView code, qsizetype limit = -1)
{
    QStringList lines;
    for (const QStringView line : code.tokenize(u'\n')) {
        if (limit >= 0 && lines.size() >= limit)
            break;
        const QString simple = line.toString().simplified().toCaseFolded();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

struct Frame {
    Form form = Form::Statement;
    bool msgBox = true;
    int variable = -1; // token index of the assigned variable
    TokenRange arguments;
    int afterCall = 0; // token index after the call's closing parenthesis
    int buttonSet = 0; // the MsgBox's Option_Button, once read
};

class StatementReader {
    Q_DECLARE_TR_FUNCTIONS(CodeReader)

public:
    explicit StatementReader(QStringView code)
        : m_code(code)
        , m_lexer(code)
    {
    }

    bool read(StatementRead &result);
    ReadError &error() { return m_error; }

private:
    bool nextStatement(std::optional<VbStatement> &statement);
    bool readProcedureStart(const VbStatement &s);
    bool oneBoxInProcedure();
    bool procedureEndFollows();
    bool readDeclaration(const VbStatement &s, QStringView &name, QStringView &type);
    bool readCallee(const VbStatement &s, int i, Frame &frame);
    bool closing(const VbStatement &s, int open, int &close);
    bool readFrame(const VbStatement &s, Frame &frame);
    bool splitArguments(const VbStatement &s, const Frame &frame, Arguments &arguments);
    bool readTitle(const ArgumentReader &reader, const Arguments &arguments, ReadSettings &out);
    bool readMsgBox(const VbStatement &s, Frame &frame, const Arguments &arguments, ReadSettings &out);
    bool readInputBox(
        const VbStatement &s, const Frame &frame, const Arguments &arguments, ReadSettings &out);
    bool readCondition(const VbStatement &s, const Frame &frame, ReadSettings &out);
    bool readPrompt(const ArgumentReader &reader, TokenRange range, ReadSettings &out);
    bool readRest(const VbStatement &s, const Frame &frame, ReadSettings &out);
    bool ownLinesFollow(const VbStatement &s, const QString &own);
    void readBlocks(const Frame &frame, QStringView variable, ReadSettings &out);
    bool fail(qsizetype offset, const QString &message);

    QStringView m_code;
    VbLexer m_lexer;
    ReadError m_error;
    int m_afterThen = -1; // the token after Then on the If line, when anything stands there
    LeftOut m_leftOut{m_code};
    qsizetype m_ownFrom = -1; // where the evaluation lines begin that Parlanto wrote itself
    QString m_procedure; // the name of the Sub or Function around the statement, if any
};

bool StatementReader::fail(qsizetype offset, const QString &message)
{
    m_error.offset = offset;
    m_error.message = message;
    return false;
}

bool StatementReader::nextStatement(std::optional<VbStatement> &statement)
{
    std::vector<Token> tokens;
    if (!m_lexer.readStatement(tokens, m_error))
        return false;
    if (tokens.empty())
        return true;
    statement.emplace(m_code, std::move(tokens));
    return statement->pairParentheses(m_error);
}

bool StatementReader::read(StatementRead &result)
{
    std::optional<VbStatement> statement;
    if (!nextStatement(statement))
        return false;
    if (!statement)
        return fail(0, tr("Hier steht kein Code zum Einlesen"));

    // A statement copied with its procedure: the procedure's lines are left out.
    if (readProcedureStart(*statement)) {
        if (!oneBoxInProcedure())
            return false;
        statement.reset();
        if (!nextStatement(statement))
            return false;
        if (!statement)
            return fail(m_code.size(), tr("Hier wird MsgBox oder InputBox erwartet"));
    }

    // A declaration line may stand before the assignment of the complete form.
    QStringView declared;
    QStringView type;
    qsizetype declarationAt = -1;
    qsizetype declarationEnd = -1;
    if (statement->isWord(0, u"Dim")) {
        if (!readDeclaration(*statement, declared, type))
            return false;
        declarationAt = statement->offset(0);
        declarationEnd = statement->offset(statement->size());
        statement.reset();
        if (!nextStatement(statement))
            return false;
        if (!statement)
            return fail(m_code.size(), tr("Nach der Dim-Zeile fehlt die Zuweisung an %1").arg(declared));
    }

    const VbStatement &s = *statement;
    Frame frame;
    if (!readFrame(s, frame))
        return false;
    if (!declared.isEmpty()
        && (frame.form != Form::Assignment
            || s.text(frame.variable).compare(declared, Qt::CaseInsensitive) != 0))
        return s.fail(m_error, 0, tr("Nach der Dim-Zeile wird die Zuweisung an %1 erwartet").arg(declared));

    Arguments arguments;
    if (!splitArguments(s, frame, arguments))
        return false;
    ReadSettings &out = result.settings;
    if (!(frame.msgBox ? readMsgBox(s, frame, arguments, out) : readInputBox(s, frame, arguments, out)))
        return false;
    if (!readRest(s, frame, out))
        return false;

    // The form declares the MsgBox's answer as VbMsgBoxResult and the InputBox's as String.
    const QStringView writtenType = frame.msgBox ? u"VbMsgBoxResult" : u"String";
    if (!declared.isEmpty() && !sameName(type, writtenType))
        m_leftOut.declaredType(declarationAt, declarationEnd, declared, type, writtenType);
    for (const qsizetype comment : m_lexer.comments()) {
        if (m_ownFrom < 0 || comment < m_ownFrom)
            m_leftOut.comment(comment);
    }
    result.notes = m_leftOut.sentences();
    return true;
}

// [Public | Private | Friend] [Static] Sub or Function and its name: the procedure the statement
// was copied with.
bool StatementReader::readProcedureStart(const VbStatement &s)
{
    int i = 0;
    if (s.isWord(i, u"Public") || s.isWord(i, u"Private") || s.isWord(i, u"Friend"))
        ++i;
    if (s.isWord(i, u"Static"))
        ++i;
    if (!(s.isWord(i, u"Sub") || s.isWord(i, u"Function")) || !s.is(i + 1, TokenKind::Identifier))
        return false;
    m_procedure = s.text(i + 1).toString();
    m_leftOut.procedure(s.offset(0), s.offset(s.size()), m_procedure);
    return true;
}

// A procedure is read only around one MsgBox or InputBox: with two or more it is not clear which
// one is meant. Lines the lexer cannot read are passed over, as the reader leaves them out anyway.
bool StatementReader::oneBoxInProcedure()
{
    VbLexer lexer(m_code);
    std::vector<Token> tokens;
    ReadError unknown;
    bool seen = false;
    while (lexer.nextStatementOffset() >= 0) {
        if (!lexer.readStatement(tokens, unknown))
            lexer.skipLine();
        for (const Token &token : tokens) {
            if (token.kind != TokenKind::Identifier || !isBoxCall(m_code.mid(token.offset, token.length)))
                continue;
            if (seen) {
                return fail(token.offset,
                    tr("In der Prozedur steht mehr als eine MsgBox oder InputBox; bitte markieren und "
                       "kopieren Sie nur die eine Anweisung, die eingelesen werden soll"));
            }
            seen = true;
        }
    }
    return true;
}

// After a plain statement in a procedure only the procedure's end may follow.
bool StatementReader::procedureEndFollows()
{
    const qsizetype from = m_lexer.nextStatementOffset();
    std::vector<Token> tokens;
    ReadError unknown;
    if (m_procedure.isEmpty() || !m_lexer.readStatement(tokens, unknown))
        return false;
    const VbStatement end(m_code, std::move(tokens));
    if (!isProcedureEnd(end))
        return false;
    m_leftOut.procedure(from, end.offset(end.size()), m_procedure);
    return true;
}

// Whether all that follows the statement are the evaluation lines `own`, as Parlanto writes them;
// they are then its own.
bool StatementReader::ownLinesFollow(const VbStatement &s, const QString &own)
{
    const qsizetype end = s.offset(s.size());
    // One line more than `own` holds tells that more follows; the rest of a long text is not looked at.
    const QStringList expected = comparableLines(own);
    if (comparableLines(m_code.mid(end), expected.size() + 1) != expected)
        return false;
    m_ownFrom = end;
    return true;
}

// What follows the box's statement: the evaluation lines after the complete form, as If block or
// as Select Case, and after an InputBox whose answer goes into a variable, when Parlanto wrote
// them, are its own and are written anew; otherwise they, the body of an If
// line, the cases of Select Case and what uses an assigned variable are left out and named. After
// a plain statement another one is a second statement.
bool StatementReader::readRest(const VbStatement &s, const Frame &frame, ReadSettings &out)
{
    const bool complete = frame.form == Form::Assignment && frame.msgBox;
    if (frame.form == Form::Condition && m_afterThen >= 0)
        m_leftOut.add(LeftOut::Part::AfterThen, s.offset(m_afterThen), s.offset(s.size()));
    if (frame.form == Form::Selection)
        m_leftOut.selectCase(s.offset(0), s.offset(2), frame.msgBox ? u"MsgBox" : u"InputBox");
    const QString variable = frame.variable >= 0 ? s.text(frame.variable).toString() : QString();
    if (complete) {
        // Evaluations of another shape are written anew as the If block.
        out.Check_SelectCase = 0;
        if (ownLinesFollow(s, evaluationBlock(frame.buttonSet, variable)))
            return true;
        if (ownLinesFollow(s, evaluationBlock(frame.buttonSet, variable, true))) {
            out.Check_SelectCase = 1;
            return true;
        }
    }
    if (frame.form == Form::Assignment && !frame.msgBox) {
        out.Check_InputVariable = 1;
        out.txt_Dim = variable;
        out.Check_IfThen.reset(); // the variable takes the place of any condition
        if (ownLinesFollow(s, inputEvaluationBlock(variable)))
            return true;
    }
    if (frame.form != Form::Statement) {
        readBlocks(frame, variable, out);
        return true;
    }
    // Only the If line may end in tokens not read: a statement cut off as too long ends here.
    if (s.kind(s.size() - 1) == TokenKind::TooLong)
        return s.fail(m_error, s.size() - 1, tr("Hier wird das Ende der Anweisung erwartet"));
    // Only the end of the procedure around it may follow.
    const auto second = [this](qsizetype at) {
        return fail(at, tr("Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden"));
    };
    qsizetype next = m_lexer.nextStatementOffset();
    if (next >= 0 && !procedureEndFollows())
        return second(next);
    next = m_lexer.nextStatementOffset();
    return next < 0 || second(next);
}

// The statements after the box's own, each named by where it stands in the blocks of If and
// Select Case. What the reader does not know is left out with the rest of its line. The answer's
// own Select Case after the complete form is written as Select Case.
void StatementReader::readBlocks(const Frame &frame, QStringView variable, ReadSettings &out)
{
    const bool complete = frame.form == Form::Assignment;
    bool firstEvaluation = true;
    const LeftOut::Part inside = complete ? LeftOut::Part::InEvaluation
        : frame.form == Form::Condition   ? LeftOut::Part::AfterThen
                                          : LeftOut::Part::Further;
    // The body of an If block and the cases of Select Case follow at once.
    const bool inBlock = (frame.form == Form::Condition && m_afterThen < 0) || frame.form == Form::Selection;
    int depth = inBlock ? 1 : 0;
    std::vector<Token> tokens;
    ReadError unknown;
    while (true) {
        const qsizetype from = m_lexer.nextStatementOffset();
        if (from < 0)
            return;
        const bool known = m_lexer.readStatement(tokens, unknown);
        if (!known)
            m_lexer.skipLine();
        const VbStatement t(m_code, tokens);
        const bool cutOff = !tokens.empty() && tokens.back().kind == TokenKind::TooLong;
        const qsizetype to = known && !cutOff && !tokens.empty() ? t.offset(t.size()) : m_lexer.position();
        const Shape shape = tokens.empty() ? Shape::Other : shapeOf(t);

        if (frame.form == Form::Selection && depth > 0) {
            m_leftOut.selectCase(from, to, frame.msgBox ? u"MsgBox" : u"InputBox");
        } else if (depth == 0 && complete && (shape == Shape::BlockStart || shape == Shape::OneLineIf)) {
            if (firstEvaluation && frame.msgBox && t.size() == 3 && t.isWord(0, u"Select")
                && sameName(t.text(2), variable))
                out.Check_SelectCase = 1;
            firstEvaluation = false;
            m_leftOut.add(LeftOut::Part::Evaluation, from, to);
            if (shape == Shape::OneLineIf) {
                int then = 0;
                while (then < t.size() && !t.isWord(then, u"Then"))
                    ++then;
                m_leftOut.add(LeftOut::Part::AfterThen, t.offset(std::min(then + 1, t.size())), to);
            }
        } else if (depth == 0 && !m_procedure.isEmpty() && isProcedureEnd(t)) {
            m_leftOut.procedure(from, to, m_procedure);
        } else if (depth == 0) {
            m_leftOut.add(LeftOut::Part::Further, from, to);
        } else if (depth == 1 && complete && (shape == Shape::Branch || shape == Shape::BlockEnd)) {
            m_leftOut.add(LeftOut::Part::Evaluation, from, to);
        } else {
            m_leftOut.add(inside, from, to);
        }
        if (shape == Shape::BlockStart)
            ++depth;
        else if (shape == Shape::BlockEnd && depth > 0)
            --depth;
    }
}

// Dim Name [As Type]
bool StatementReader::readDeclaration(const VbStatement &s, QStringView &name, QStringView &type)
{
    if (!s.is(1, TokenKind::Identifier) || isKeyword(s.text(1)))
        return s.fail(m_error, 1, tr("Hier wird der Name der Variablen erwartet"));
    if (s.size() > 2 && !(s.isWord(2, u"As") && s.is(3, TokenKind::Identifier) && s.size() == 4)) {
        const int at = s.isWord(2, u"As") ? 3 : 2;
        return s.fail(m_error, at, at == 3 ? tr("Hier wird der Typ erwartet") : tr("Hier wird As erwartet"));
    }
    name = s.text(1);
    type = s.size() == 4 ? s.text(3) : QStringView();
    return true;
}

bool StatementReader::readCallee(const VbStatement &s, int i, Frame &frame)
{
    if (s.isWord(i, u"Application") && s.is(i + 1, TokenKind::Period)
        && (s.isWord(i + 2, u"InputBox") || s.isWord(i + 2, u"InputBox$"))) {
        return s.fail(m_error, i,
            tr("Application.InputBox ist die Methode von Excel mit anderen Argumenten (etwa Type), die das "
               "Formular nicht schreibt; es schreibt die InputBox von VBA"));
    }
    frame.msgBox = s.isWord(i, u"MsgBox");
    if (!frame.msgBox && !s.isWord(i, u"InputBox") && !s.isWord(i, u"InputBox$"))
        return s.fail(m_error, i, tr("Hier wird MsgBox oder InputBox erwartet"));
    return true;
}

// The closing parenthesis of the "(" at open, which must be there.
bool StatementReader::closing(const VbStatement &s, int open, int &close)
{
    if (!s.is(open, TokenKind::OpenParen))
        return s.fail(m_error, open, tr("Hier wird „(“ erwartet"));
    close = s.partner(open);
    if (s.kind(close) != TokenKind::CloseParen) // the statement was cut off before it
        return s.fail(m_error, close, tr("Die Klammer wird nicht geschlossen"));
    return true;
}

bool StatementReader::readFrame(const VbStatement &s, Frame &frame)
{
    int close = 0;
    const auto endsAt = [&](int i) {
        return i + 1 == s.size() || s.fail(m_error, i + 1, tr("Hier wird das Ende der Anweisung erwartet"));
    };
    if (s.isWord(0, u"Call")) {
        if (!readCallee(s, 1, frame) || !closing(s, 2, close) || !endsAt(close))
            return false;
        frame.arguments = {3, close};
    } else if (s.isWord(0, u"If")) {
        if (!readCallee(s, 1, frame) || !closing(s, 2, close))
            return false;
        frame.form = Form::Condition;
        frame.arguments = {3, close};
        frame.afterCall = close + 1;
    } else if (s.isWord(0, u"Select") && s.isWord(1, u"Case")) {
        if (!readCallee(s, 2, frame) || !closing(s, 3, close) || !endsAt(close))
            return false;
        frame.form = Form::Selection;
        frame.arguments = {4, close};
    } else if (s.is(0, TokenKind::Identifier) && s.isOperator(1, u"=")) {
        if (isKeyword(s.text(0)))
            return s.fail(m_error, 0, tr("Hier wird der Name der Variablen erwartet"));
        if (!readCallee(s, 2, frame) || !closing(s, 3, close) || !endsAt(close))
            return false;
        frame.form = Form::Assignment;
        frame.variable = 0;
        frame.arguments = {4, close};
    } else {
        if (!readCallee(s, 0, frame))
            return false;
        // Parentheses around all the arguments, as in a call; otherwise they belong to the prompt.
        if (s.is(1, TokenKind::OpenParen) && s.partner(1) == s.size() - 1) {
            if (!closing(s, 1, close))
                return false;
            frame.arguments = {2, close};
        } else {
            frame.arguments = {1, s.size()};
        }
    }
    return true;
}

bool StatementReader::splitArguments(const VbStatement &s, const Frame &frame, Arguments &arguments)
{
    const QStringView function = frame.msgBox ? u"MsgBox" : u"InputBox";
    const Role *order = frame.msgBox ? std::begin(msgBoxOrder) : std::begin(inputBoxOrder);
    const int count = frame.msgBox ? int(std::size(msgBoxOrder)) : int(std::size(inputBoxOrder));
    const TokenRange all = frame.arguments;

    int position = 0;
    bool named = false;
    int begin = all.begin;
    while (true) {
        int end = begin;
        while (end < all.end && !s.is(end, TokenKind::Comma))
            end = s.stepOver(end);
        end = std::min(end, all.end);
        const TokenRange argument{begin, end};

        if (argument.size() >= 2 && s.is(begin, TokenKind::Identifier)
            && s.is(begin + 1, TokenKind::NamedArgument)) {
            const QStringView name = s.text(begin);
            int role = 0;
            while (role < RoleCount && !sameName(roleNames[role], name))
                ++role;
            if (role == RoleCount)
                return s.fail(m_error, begin, tr("Unbekanntes Argument %1").arg(name));
            if (std::find(order, order + count, Role(role)) == order + count)
                return s.fail(m_error, begin,
                    tr("Das Argument %1 gibt es bei %2 nicht").arg(roleNames[role], function));
            if (arguments[role])
                return s.fail(m_error, begin, tr("Das Argument %1 steht doppelt da").arg(roleNames[role]));
            if (end == begin + 2)
                return s.fail(m_error, end, tr("Hier fehlt der Wert von %1").arg(roleNames[role]));
            arguments[role] = TokenRange{begin + 2, end};
            named = true;
        } else {
            const int at = argument.isEmpty() && begin > all.begin ? begin - 1 : begin;
            if (named)
                return s.fail(
                    m_error, at, tr("Nach einem benannten Argument müssen alle weiteren benannt sein"));
            if (position == count)
                return s.fail(m_error, at, tr("Zu viele Argumente für %1").arg(function));
            if (!argument.isEmpty())
                arguments[order[position]] = argument;
            ++position;
        }
        if (end >= all.end)
            return true;
        begin = end + 1;
    }
}

bool StatementReader::readTitle(const ArgumentReader &reader, const Arguments &arguments, ReadSettings &out)
{
    // Without a title argument the form omits the title and keeps the text it holds.
    out.Check_Title = arguments[Title] ? 0 : 1;
    if (!arguments[Title])
        return true;
    QString title;
    if (!reader.readText(*arguments[Title], ArgumentReader::TextRole::Title, title))
        return false;
    out.Text_Titel = title;
    return true;
}

bool StatementReader::readMsgBox(
    const VbStatement &s, Frame &frame, const Arguments &arguments, ReadSettings &out)
{
    const ArgumentReader reader(s, m_error);
    out.SSTab = 0;
    if (!arguments[Prompt])
        return s.fail(m_error, frame.arguments.begin, tr("Hier fehlt der Text der MsgBox"));
    if (!readPrompt(reader, *arguments[Prompt], out))
        return false;

    // Names alone give the string code; a number, or no flag argument at all, the numeric code.
    ArgumentReader::Flags flags;
    if (arguments[Buttons] && !reader.readFlags(*arguments[Buttons], flags))
        return false;
    for (const ArgumentReader::StandardFlag &standard : flags.standard)
        m_leftOut.standardFlag(standard.offset, standard.name);
    out.MsgBox_Codelaenge = arguments[Buttons] && flags.namesOnly;
    out.Option_Button = flags.value & Vb::buttonSetMask;
    frame.buttonSet = *out.Option_Button;
    out.Option_Symbol = flags.value & Vb::iconMask;
    out.Option_Standartfläche = flags.value & Vb::defaultButtonMask;
    out.Check_Help = (flags.value & Vb::helpButton.value) ? 1 : 0;
    out.Check_RightToLeft = (flags.value & Vb::rightToLeftReading.value) ? 1 : 0;
    out.Check_vbMsgBoxRight = (flags.value & Vb::rightAligned.value) ? 1 : 0;

    if (!readTitle(reader, arguments, out))
        return false;

    // Help file and context come as a pair, and only with the help button; a help button without
    // them leaves both boxes empty.
    if (arguments[HelpFile] && !arguments[Context])
        return s.fail(m_error, *arguments[HelpFile], tr("Zur Hilfedatei fehlt der Kontext"));
    if (arguments[Context] && !arguments[HelpFile])
        return s.fail(m_error, *arguments[Context], tr("Zum Kontext fehlt die Hilfedatei"));
    if (arguments[HelpFile]) {
        if (!*out.Check_Help) {
            return s.fail(m_error, *arguments[HelpFile],
                tr("Hilfedatei und Kontext gibt es im Formular nur mit %1").arg(Vb::helpButton.name));
        }
        QString helpFile;
        QString context;
        if (!reader.readText(*arguments[HelpFile], ArgumentReader::TextRole::HelpFile, helpFile))
            return false;
        if (trimBlanks(helpFile).isEmpty())
            return s.fail(m_error, *arguments[HelpFile], tr("Die Hilfedatei ist leer"));
        if (!reader.readDigits(*arguments[Context], ArgumentReader::DigitsRole::Context, context))
            return false;
        out.txt_Helpfile = helpFile;
        out.txt_Context = context;
    } else if (*out.Check_Help) {
        out.txt_Helpfile = QString();
        out.txt_Context = QString();
    }

    out.Check_IfThen = frame.form == Form::Condition || frame.form == Form::Assignment ? 1 : 0;
    if (frame.form == Form::Condition) {
        out.Check_Komplett = 0;
        return readCondition(s, frame, out);
    }
    if (frame.form == Form::Assignment) {
        out.Check_Komplett = 1;
        out.txt_Dim = s.text(frame.variable).toString();
    }
    return true;
}

bool StatementReader::readInputBox(
    const VbStatement &s, const Frame &frame, const Arguments &arguments, ReadSettings &out)
{
    const ArgumentReader reader(s, m_error);
    out.SSTab = 1;
    if (!arguments[Prompt])
        return s.fail(m_error, frame.arguments.begin, tr("Hier fehlt der Text der InputBox"));
    if (!readPrompt(reader, *arguments[Prompt], out))
        return false;
    if (!readTitle(reader, arguments, out))
        return false;

    // Without a default value the box starts empty: a literal default of empty text.
    int kind = Vb::literalDefault;
    QString literal;
    if (arguments[Default] && !reader.readDefault(*arguments[Default], kind, literal))
        return false;
    out.Option_Default = kind;
    if (kind == Vb::literalDefault)
        out.Text_Vorgabe = literal;

    QString x;
    QString y;
    if (arguments[XPos] && !reader.readDigits(*arguments[XPos], ArgumentReader::DigitsRole::XPos, x))
        return false;
    if (arguments[YPos] && !reader.readDigits(*arguments[YPos], ArgumentReader::DigitsRole::YPos, y))
        return false;
    out.txt_XPos = x;
    out.txt_YPos = y;

    for (const Role role : {HelpFile, Context}) {
        if (arguments[role]) {
            return s.fail(m_error, *arguments[role],
                tr("Hilfedatei und Kontext einer InputBox können im Formular nicht eingestellt werden"));
        }
    }

    out.Check_IfThen = frame.form == Form::Condition ? 1 : 0;
    out.Check_InputVariable = 0; // the variable form is told by its evaluation lines
    if (frame.form == Form::Condition)
        return readCondition(s, frame, out);
    return true;
}

bool StatementReader::readPrompt(const ArgumentReader &reader, TokenRange range, ReadSettings &out)
{
    QString prompt;
    std::optional<int> separator;
    std::vector<ArgumentReader::ChangedLineBreak> changed;
    if (!reader.readPrompt(range, prompt, separator, changed))
        return false;
    out.Text_MSGBOX = prompt;
    if (separator)
        out.Combo_Enter = *separator;
    for (const ArgumentReader::ChangedLineBreak &lineBreak : changed)
        m_leftOut.lineBreak(
            lineBreak.offset, lineBreak.written, lineBreak.writtenAs, lineBreak.lineFeedAlone);
    return true;
}

// ") = vbYes Then": the operator, the compared value up to Then, and whether anything follows.
bool StatementReader::readCondition(const VbStatement &s, const Frame &frame, ReadSettings &out)
{
    const ArgumentReader reader(s, m_error);
    int op = 0;
    if (!reader.readOperator(frame.afterCall, op))
        return false;
    int then = frame.afterCall + 1;
    while (then < s.size() && !s.isWord(then, u"Then"))
        then = s.stepOver(then);
    then = std::min(then, s.size());
    const TokenRange value{frame.afterCall + 1, then};
    if (value.isEmpty())
        return s.fail(m_error, then, tr("Hier fehlt der Vergleichswert"));
    if (then == s.size())
        return s.fail(m_error, then, tr("Hier wird Then erwartet"));
    int norm = 0;
    QString text;
    if (!reader.readComparedValue(value, frame.msgBox, norm, text))
        return false;
    out.Option_InputBoxBedingung = op;
    out.Option_Norm = norm;
    if (norm == Vb::customComparedValue)
        out.Text_Bedinung = text;
    m_afterThen = then + 1 < s.size() ? then + 1 : -1;
    return true;
}

// Line and column of the error's offset: CR LF, LF and a lone CR each end a line.
void locate(ReadError &error, QStringView code)
{
    int line = 1;
    qsizetype lineStart = 0;
    const qsizetype end = std::min(error.offset, code.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (code[i] == u'\r' && i + 1 < code.size() && code[i + 1] == u'\n')
            ++i;
        if (code[i] == u'\r' || code[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    error.line = line;
    error.column = int(error.offset - lineStart + 1);
}

} // namespace

QString ReadError::text() const
{
    return QCoreApplication::translate("CodeReader", "Zeile %1, Spalte %2: %3")
        .arg(line)
        .arg(column)
        .arg(message);
}

std::variant<StatementRead, ReadError> readCode(QStringView code)
{
    // Far beyond any statement; a token's length then always fits its 32 bits.
    if (code.size() > std::numeric_limits<qint32>::max())
        return ReadError{
            0, 1, 1, QCoreApplication::translate("CodeReader", "Der Code ist zu lang zum Einlesen")};
    StatementReader reader(code);
    StatementRead result;
    if (reader.read(result))
        return result;
    locate(reader.error(), code);
    return reader.error();
}
