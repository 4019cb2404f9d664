#pragma once

#include <QPlainTextEdit>
#include <QString>

// The notes list of the tab "meine Codes", which may hold many megabytes. Qt lays out a block of
// a text box whole, and a document of hundreds of thousands of blocks takes seconds to build; so
// a large text goes into the box in blocks of a few thousand characters: short lines are gathered
// into one block, with line separators between them, and a line longer than a block is cut into
// pieces, each piece's block marked as the continuation of the one before. Only the box sees
// these blocks: notes() joins the pieces again and gives back every line break as CR LF, so the
// text comes back exactly as it went in. Keys, copying, pasting and undo work across the cuts as
// on one line. A large text waits for the box's first show before it goes in; until then, and
// until the first edit, notes() gives back the text it was given.
class NotesEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesEdit(QWidget *parent = nullptr);

    // Longest piece of a line in one block, and the most characters gathered into one.
    static constexpr qsizetype blockLength = 1024;
    // From this many characters on, lines are gathered and the text waits for the first show.
    static constexpr qsizetype largeText = 256 * 1024;

    // The text with CR LF (or LF, or CR) line breaks; the undo history starts anew.
    void setNotes(const QString &text);
    // The text with CR LF line breaks.
    QString notes() const;
    // Adds text (CR LF line breaks) at the end as one step of the undo history.
    void appendNotes(const QString &text);
    // Puts a text that waits for the first show into the box now.
    void fill();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    template <typename Edit> void withNewLines(int start, int replaced, Edit edit);
    template <typename Edit> void atCursor(Edit edit);
    void noteChange(int position, int removed, int added);
    void countLines(QTextBlock from, const QTextBlock &to);
    QString joined(int from, int to) const;

    QString m_waiting; // the box's text while it waits for the first show
    bool m_filled = true;
    bool m_filling = false;
    QString m_notes; // notes() until the first edit
    bool m_edited = false;
    quint64 m_changes = 0; // changes of the box's text, format changes included
    bool m_packed = false; // lines gathered into blocks
};
