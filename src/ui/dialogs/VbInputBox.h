#pragma once

#include "gen/VbCalls.h"

#include <QDialog>
#include <QPoint>
#include <optional>

class QLineEdit;
class QMargins;
class QRect;
class QSize;

// An input box that behaves like Visual Basic's InputBox: the prompt (plain text, CR LF, CR and
// LF break lines) at the top left, OK and Abbrechen at the right, the text field with the
// default text, selected, below. OK or Enter accepts the text; Abbrechen, Escape and the close
// box cancel. The box's frame (title bar and border) stands where the x and y positions in twips
// put it, measured from the edges of the screen its parent is on (the primary screen without a
// parent); without x it is centred horizontally, without y its top stands a third of the free
// height down.
class VbInputBox : public QDialog {
    Q_OBJECT

public:
    explicit VbInputBox(const InputBoxCall &call, QWidget *parent = nullptr);

    QString value() const;

    // The top left corner of the frame of a box of boxSize with the given frame margins, on a
    // screen with the given geometry and logical dots per inch. Twips become pixels as
    // twips * dpi / 1440. The frame is kept on the screen.
    static QPoint placement(const QRect &screen, qreal dpiX, qreal dpiY, const QSize &boxSize,
        const QMargins &frame, std::optional<qint32> xTwips, std::optional<qint32> yTwips);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_value;
    std::optional<qint32> m_xTwips;
    std::optional<qint32> m_yTwips;
    bool m_placed = false;
};
