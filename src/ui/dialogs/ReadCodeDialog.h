#pragma once

#include "gen/CodeReader.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

// Whether a text is worth offering to be read: it names MsgBox or InputBox, in any letter case.
bool looksLikeStatement(const QString &text);

// frmEinlesen, "Code einlesen": the user pastes a MsgBox or InputBox statement into txt_Einlesen
// (offered from the clipboard when it holds one), and "Übernehmen" reads it. What was read is kept
// for the window to take over, and the dialog closes; what cannot be read is said on the message
// line lbl_Einlesen, the text cursor stands where it was not understood, and the dialog stays open.
// The dialog itself changes nothing outside it.
class ReadCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReadCodeDialog(QWidget *parent = nullptr);

    // What "Übernehmen" read; meaningful once the dialog was accepted.
    const StatementRead &statement() const { return m_statement; }

private:
    void readStatement();
    void showError(const ReadError &error);

    QPlainTextEdit *m_text;
    QLabel *m_message;
    StatementRead m_statement;
};
