#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <memory>

// The notes list of the tab "meine Codes", which may hold many megabytes. Qt lays out a block of
// a text box whole, and a document of hundreds of thousands of blocks takes seconds to build; so
// a large text goes into the box in blocks of a few thousand characters: short lines are gathered
// into one block, with line separators between them, and a line longer than a block is cut into
// pieces, each piece's block marked as the continuation of the one before. Only the box sees
// these blocks: notes() joins the pieces again and gives back every line break as CR LF, so the
// text comes back exactly as it went in. Keys, copying, pasting and undo work across the cuts as
// on one line. A large text waits for the box's first show before it goes in: the first screens
// at once, the rest in slices between the events of the user, with the scroll bar covering the
// whole text from the start. An edit, or a move beyond what is in the box, first puts the rest in.
// Until the first edit, notes() gives back the text the box was given.
class NotesEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesEdit(QWidget *parent = nullptr);
    ~NotesEdit() override;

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
    // Puts a text that waits for the first show, or the part of it still waiting, into the box now.
    void fill();
    // Whether the whole text is in the box.
    bool isFilled() const { return m_filled; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    class Cutter;

    // Characters of the text put into the box at its first show, and in each turn of the event
    // loop after it. Each slice costs the layout of the last screen, so the rest goes in as one
    // when the whole text is needed at once.
    static constexpr qsizetype firstSlice = 256 * 1024;
    static constexpr qsizetype slice = 512 * 1024;

    void startFill();
    void placeSlice(qsizetype characters);
    bool placeRest();
    bool movesWithin(QKeyEvent *event) const;
    int pageLines() const;
    template <typename Edit> void withNewLines(int start, int replaced, Edit edit);
    template <typename Edit> void atCursor(Edit edit);
    void noteChange(int position, int removed, int added);
    void countLines(QTextBlock from, const QTextBlock &to);
    QString joined(int from, int to) const;

    QString m_waiting; // the box's text until it is all in the box
    bool m_filled = true;
    std::unique_ptr<Cutter> m_cutter; // while the text goes in
    qsizetype m_boxLines = 0; // the lines of the whole text in the box
    int m_restBlock = -1; // the block that counts the lines still to come
    QTimer m_fillTimer;
    bool m_placing = false;
    QString m_notes; // notes() until the first edit
    bool m_edited = false;
    quint64 m_changes = 0; // changes of the box's text, format changes included
    bool m_packed = false; // lines gathered into blocks
};
