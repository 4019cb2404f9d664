#pragma once

#include "gen/FormFields.h"

#include <QPlainTextEdit>

// The prompt box: a multi-line text box that takes at most maxLength() characters, counting each
// line break as the two characters CR LF that it is in the prompt. A keystroke that would go past
// the limit is refused, and one that fills the box or is refused says so by full(); a paste or
// drop is cut to the room that is left, and says so by insertionCut. Text set by the program is
// not limited.
class PromptEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PromptEdit(QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    // The length of the text with CR LF line breaks.
    int promptLength() const;

signals:
    // A paste, drop or input-method text was cut to the room left: `dropped` characters of it,
    // counted as in the prompt, did not go in.
    void insertionCut(int dropped);
    // Typing filled the box to maxLength(), or a keystroke found it full.
    void full();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int roomLeft() const; // what may still be inserted in place of the selection
    QString fitted(QString text) const; // text cut to the room left, line breaks as LF

    int m_maxLength = FormDefaults::promptLimit;
};
