#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QMainWindow;

// Where the window stood and how large it was when it was last closed, kept under the key
// "Fenster" whether or not the settings are remembered: "x y width height maximised", the corner
// of the frame and the size of the window without it, in the screen's logical pixels, the last
// 1 or 0. While the window is maximised, the place and size before it are the ones kept.
class WindowMemory : public QObject {
    Q_OBJECT
public:
    struct Placement {
        QPoint frameCorner;
        QSize size;
        bool maximised = false;
        bool operator==(const Placement &other) const
        {
            return frameCorner == other.frameCorner && size == other.size && maximised == other.maximised;
        }
    };

    // Watches window for the place and size it has while it is neither maximised nor minimised.
    explicit WindowMemory(QMainWindow &window);

    static QString text(const Placement &placement);
    // Nothing for a text that is not five whole numbers or gives no positive size.
    static std::optional<Placement> parse(const QString &text);
    // Whether the frame, with the margins given, lies whole within the free area of one of the
    // screens, and the window is at least minimum large.
    static bool fits(
        const Placement &placement, const QMargins &frame, const QList<QRect> &screens, const QSize &minimum);

    // The window's placement now, for keeping.
    QString current() const;
    // Places the window, not shown yet, as text says, when that fits the screens there are now;
    // false when it does not and nothing was changed.
    bool restore(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QMainWindow &m_window;
    QRect m_normalFrame; // the frame as it stands while the window is neither maximised nor minimised
    QRect m_previousFrame; // the one before the last change of size
};
