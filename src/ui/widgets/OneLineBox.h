#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

class QLineEdit;

// Holds a line edit to one line of at most a given number of characters, however the text arrives:
// typed, pasted, dropped or set. Each line break becomes one blank, as the code could not hold it
// inside a literal; a keystroke beyond the limit is refused, and a paste or drop is cut to the room
// that is left. A paste or drop that was changed says so by insertionChanged.
class OneLineBox : public QObject {
    Q_OBJECT
public:
    // Holds box from now on; limit 0 leaves its length free. The object belongs to box.
    static OneLineBox *attach(QLineEdit *box, int limit);

    QLineEdit *box() const { return m_box; }
    int limit() const { return m_limit; }

    // What of `text` goes in where `room` characters are left (negative: any number).
    struct Fitted {
        QString text;
        int dropped = 0; // characters cut off for want of room
        bool lineBreaks = false; // line breaks became blanks
    };
    static Fitted fitted(QStringView text, qsizetype room);

    // Tells that an insertion was changed, as the validator finds it.
    void tell(const Fitted &fitted);

signals:
    // A paste or drop was changed on its way into the box.
    void insertionChanged(int dropped, bool lineBreaks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OneLineBox(QLineEdit *box, int limit);
    qsizetype roomLeft() const; // what may still replace the selection; negative: no limit

    QLineEdit *m_box;
    int m_limit;
};
