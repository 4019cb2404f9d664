#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Controls that stand at fixed places follow the growth of the area that holds them: each edge of
// a control moves by a share of how much wider and taller the area is than at its base size (0
// stays, 1 follows the right or bottom edge, 0.5 stays centred). At the base size every control
// stands exactly where the form puts it; an area smaller than its base moves the edges back.
class Anchors : public QObject {
    Q_OBJECT
public:
    struct Edges {
        qreal left = 0;
        qreal top = 0;
        qreal right = 0;
        qreal bottom = 0;
    };
    static constexpr Edges growWide{0, 0, 1, 0};
    static constexpr Edges growBoth{0, 0, 1, 1};
    static constexpr Edges moveRight{1, 0, 1, 0};
    static constexpr Edges moveDown{0, 1, 0, 1};

    // Watches area, whose present size is its base size.
    explicit Anchors(QWidget *area);

    // Lets widget (anywhere inside area) follow area's growth; its present geometry is its base.
    void attach(QWidget *widget, Edges edges);

    // Places every attached control for area's present size.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchor {
        QWidget *widget;
        QRect base;
        Edges edges;
    };
    QWidget *m_area;
    QSize m_base;
    std::vector<Anchor> m_anchors;
};
