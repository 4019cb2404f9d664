#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

class OneLineBox;
class PromptEdit;
class QLineEdit;
class QWidget;

// Shows at the box what in its text makes code that the VB editor does not compile: a result
// variable that is no VB name, a quote that is not doubled in one of the five texts the code puts
// between quotes. The box's text turns to the warning colour and its tool tip says why; the code
// is generated from the text all the same. The prompt, title and default text say in their tool
// tip which of their characters VB's boxes show as "?". A paste cut to the prompt's 1024
// characters, typing that fills them, and a paste changed on its way into a one-line box are told
// in a tool tip at the box.
class InputWarnings : public QObject {
    Q_OBJECT

public:
    struct Boxes {
        QLineEdit *name; // txt_Dim
        PromptEdit *prompt; // Text_MSGBOX
        QLineEdit *title; // the line edit of Text_Titel
        QLineEdit *defaultText; // Text_Vorgabe
        QLineEdit *comparedValue; // Text_Bedinung
        QLineEdit *helpFile; // txt_Helpfile
    };

    InputWarnings(const Boxes &boxes, QObject *parent);

    // The text shown for a quote that is not doubled.
    static QString loneQuoteWarning();
    // The note for characters that VB's boxes show as "?", naming them; empty when the text has
    // none.
    static QString codePageNote(const QString &text);

    // Tells at its box when a paste or drop into a one-line box was changed.
    void watchOneLine(OneLineBox *guard);

    // Shows at the result boxes that the code does not fit the VB editor, or clears that with an
    // empty fault.
    void watchResults(const std::vector<QWidget *> &results);
    void showCodeFault(const QString &fault);

private:
    struct Watched {
        QWidget *box;
        // The box's own tool tip and text colours, back when the warning goes.
        QString toolTip;
        std::array<QColor, 3> textColours;
        bool warned = false;
        bool noted = false;
    };

    void watch(QWidget *box);
    // A warning colours the text and leads the tool tip; a note only stands in the tool tip.
    void show(QWidget *box, const QString &warning, const QString &note = QString());
    void checkText(QWidget *box, const QString &text);
    void tellCut(int dropped);
    void tellAtPrompt(const QString &notice); // a tool tip at the prompt's cursor
    void tellAt(QWidget *box, QPoint at, const QString &notice);

    Boxes m_boxes;
    std::vector<QWidget *> m_results;
    std::vector<Watched> m_watched;
};
