#pragma once

#include "gen/VbCalls.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;

// A message box that behaves like Visual Basic's MsgBox. The style number chooses the buttons
// (in Visual Basic's order, German captions), the icon, the default button, a Help button,
// right-to-left reading and right alignment; the prompt is plain text whose CR LF, CR and LF all
// break lines. exec() returns the Visual Basic result of the button the user chose. Escape and
// the close box answer only where Visual Basic's box lets them: with a Cancel button (vbCancel)
// or with the OK button alone (vbOK). Help (the button or F1) opens the help file, when one was
// passed, with the desktop's handler (openUrlOnDesktop) and leaves the box open; a help file that
// is not there or that the desktop cannot open is reported in a box that names its full path.
// It looks as Windows 10 and 11 draw the box: icon and text on a white area, the buttons on a grey
// strip below it, at its end, in the system's font.
class VbMessageBox : public QDialog {
    Q_OBJECT

public:
    explicit VbMessageBox(const MsgBoxCall &call, QWidget *parent = nullptr);

    // The buttons in Visual Basic's order, the Help button last; the order on screen is mirrored
    // with right-to-left reading.
    QList<QPushButton *> buttons() const { return m_buttons; }

    // The result that Escape and the close box give; 0 when they do nothing.
    int escapeResult() const { return m_escapeResult; }

    // The captions of the buttons of a button set (0 vbOKOnly to 5 vbRetryCancel), in Visual
    // Basic's order, without the Help button; a number that is no set gives the OK button alone.
    static QStringList buttonCaptions(int buttonSet);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addButtons(qint32 style, bool withHelp);
    void showHelp();

    QList<QPushButton *> m_buttons;
    int m_escapeResult = 0;
    QString m_helpFile;
};
