#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QStringView>
#include <vector>

// What reading code back leaves out of the form, or writes otherwise from now on, collected by
// the lines it stands on while the statement is read, and said afterwards in one sentence per
// kind, each led by its lines: "Zeilen 4, 6: Was in der Auswertung steht, wurde nicht übernommen."
class LeftOut {
    Q_DECLARE_TR_FUNCTIONS(CodeReader)

public:
    // Parts that are named by their lines alone.
    enum class Part {
        AfterThen, // the body of the If form
        Evaluation, // the If or Select Case lines after the complete form's assignment
        InEvaluation, // what stands between them
        Further, // statements after all that
    };

    // Every sentence this class can say, as its text before the lines: one member and one text
    // each, and in gen/codereader (everyNoticeIsSaid) an input that makes the reader say it. The
    // members count from 0 without gaps, so the test reaches each until text() gives nothing.
    enum class Notice {
        AfterThen,
        Evaluation,
        InEvaluation,
        Further,
        SelectCase, // %1 the function
        Procedure, // %1 the procedure's name
        UntypedVariable, // %1 the variable, %2 the type the form writes
        DeclaredType, // %1 the type, %2 the type the form writes
        LineBreak, // %1 what was written, %2 the separator
        LineFeedAlone, // %1 what was written, %2 the separator
        Comment,
        Comments,
        StandardFlag, // %1 the flag's constant
    };
    // The notice's sentence with its placeholders; nothing past the last member.
    static QString text(Notice notice);

    explicit LeftOut(QStringView code);

    // The part from the offset `from` to the one before `to`.
    void add(Part part, qsizetype from, qsizetype to);
    void selectCase(qsizetype from, qsizetype to, QStringView function);
    // A line of the procedure around the statement.
    void procedure(qsizetype from, qsizetype to, const QString &name);
    // The type of the answer's variable, empty when the Dim line names none, and the type the form
    // writes instead.
    void declaredType(
        qsizetype from, qsizetype to, QStringView variable, QStringView type, QStringView written);
    void lineBreak(qsizetype at, const QString &written, QStringView separator, bool lineFeedAlone);
    void comment(qsizetype at);
    // A flag constant that stands for the standard, which the form does not write.
    void standardFlag(qsizetype at, QStringView name);

    // The sentences, in the order of their first lines.
    QStringList sentences() const;

private:
    struct Note {
        QString text;
        std::vector<int> lines;
    };

    void note(const QString &text, qsizetype from, qsizetype to);
    int lineOf(qsizetype offset) const;

    QStringView m_code;
    mutable std::vector<qsizetype> m_lineStarts; // built when first asked for
    std::vector<Note> m_notes;
    std::vector<int> m_commentLines;
};
