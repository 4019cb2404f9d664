#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

class PromptEdit;
class QLineEdit;
class QWidget;

// Shows at the box what in its text makes code that the VB editor does not compile: a result
// variable that is no VB name, a quote that is not doubled in one of the five texts the code puts
// between quotes. The box's text turns to the warning colour and its tool tip says why; the code
// is generated from the text all the same. A paste cut to the prompt's 1024 characters, and typing
// that fills them, are told in a tool tip at the prompt box.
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

private:
    struct Watched {
        QWidget *box;
        // The box's own tool tip and text colours, back when the warning goes.
        QString toolTip;
        std::array<QColor, 3> textColours;
        bool warned = false;
    };

    void watch(QWidget *box);
    void show(QWidget *box, const QString &warning);
    void checkQuotes(QWidget *box, const QString &text);
    void tellCut(int dropped);
    void tellAtPrompt(const QString &notice); // a tool tip at the prompt's cursor

    Boxes m_boxes;
    std::vector<Watched> m_watched;
};
