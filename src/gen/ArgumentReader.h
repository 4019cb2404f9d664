#pragma once

#include "ReadError.h"
#include "VbStatement.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

// Reads one argument of a MsgBox or InputBox call, or the compared value of its If form, back
// into what the form's controls hold. Each argument must be what the form can express: a fixed
// text, a sum of flag constants and whole numbers, a position of digits, one of the default-value
// kinds. Everything else fails with a message that names it and the place where it stands.
class ArgumentReader {
    Q_DECLARE_TR_FUNCTIONS(CodeReader)

public:
    enum class TextRole { Prompt, Title, HelpFile, Default, ComparedValue };
    enum class DigitsRole { XPos, YPos, Context };

    // A line break the form has no separator for, read as the separator closest to it.
    struct ChangedLineBreak {
        qsizetype offset;
        QString written; // as it stands in the code: "vbLf", "Chr$(13) & Chr$(10)"
        QStringView writtenAs; // the constant of the separator that now stands for it: "vbCrLf"
        bool lineFeedAlone; // a line feed without its carriage return
    };

    // A constant that stands for the form's standard and so is not written: vbApplicationModal,
    // vbDefaultButton1.
    struct StandardFlag {
        qsizetype offset;
        QStringView name;
    };

    struct Flags {
        int value = 0;
        bool namesOnly = false; // only constant names: the string code form
        std::vector<StandardFlag> standard;
    };

    ArgumentReader(const VbStatement &statement, ReadError &error);

    // The prompt with each line break as CR LF, and the index of the line-break separator in the
    // generator's table when the prompt has any line break. Line breaks written otherwise than
    // with a separator of the form are added to changed.
    bool readPrompt(TokenRange range, QString &prompt, std::optional<int> &separator,
        std::vector<ChangedLineBreak> &changed) const;
    // A text of string literals and constant Chr and ChrW calls joined by &, each literal taken as
    // it stands between the quotes, each call as the character it gives.
    bool readText(TokenRange range, TextRole role, QString &text) const;
    // The flag sum; the value is one the form can show.
    bool readFlags(TokenRange range, Flags &flags) const;
    // A position or help context as its digit-filtered box holds it: digits and minus signs.
    bool readDigits(TokenRange range, DigitsRole role, QString &digits) const;
    // The index of the default-value kind, and for a literal default its text.
    bool readDefault(TokenRange range, int &kind, QString &literal) const;
    // The comparison operator at token i, as its index in the generator's table.
    bool readOperator(int i, int &index) const;
    // The compared value: the index of its constant, or the custom member with its text. Whole
    // numbers stand for message-box results when numbersAreResults.
    bool readComparedValue(TokenRange range, bool numbersAreResults, int &norm, QString &text) const;

private:
    // A text being read, written in place: it never grows beyond its limit, nor beyond the source
    // it comes from, so it needs no room but what it starts with.
    struct TextBuffer {
        QChar *data;
        qsizetype size;
        TextRole role;
        std::optional<int> *separator; // the prompt's kind of line break
        QString firstBreak; // the first line break as written, for a message about mixed ones
        std::vector<ChangedLineBreak> *changed;
    };

    bool readTextParts(TokenRange range, TextRole role, QString &text, std::optional<int> *separator,
        std::vector<ChangedLineBreak> *changed) const;
    int changedLineBreakAt(int begin, TokenRange range, TextBuffer &out) const;
    bool readOperand(TokenRange operand, TextBuffer &out) const;
    bool readLiteral(int index, TextBuffer &out) const;
    bool addCharacter(int unit, TokenRange operand, TextBuffer &out) const;
    bool addLineBreak(int lineBreak, QStringView written, qsizetype offset, TextBuffer &out) const;
    bool refuseLineBreak(bool mixed, QStringView written, qsizetype offset, const TextBuffer &out) const;
    bool append(TextBuffer &out, QStringView part, qsizetype partOffset) const;
    bool validateFlags(TokenRange range, const Flags &flags) const;

    const VbStatement &m_statement;
    ReadError &m_error;
};
