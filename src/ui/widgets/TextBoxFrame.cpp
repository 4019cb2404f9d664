#include "ui/widgets/TextBoxFrame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace TextBoxFrame {

namespace {

// The application's style with frames of text boxes one pixel wider on the inside. Where that
// style is Fusion, the frame's line is also drawn as a filled pixel row on each side: Fusion
// strokes it on the box's edge, half outside the box, where it may fall off the box entirely when
// the edge lies between the screen's pixels.
class WiderFrameStyle : public QProxyStyle {
public:
    WiderFrameStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        , m_fusion(QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget) ? value + 1
                                                                                                   : value;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element != PE_Frame || !m_fusion || !qobject_cast<const QAbstractScrollArea *>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        const QColor line = option->palette.color(QPalette::Window).darker(140).lighter(108); // Fusion's
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), line);
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
    }

private:
    bool m_fusion;
};

QStyle *widerFrameStyle()
{
    // One for all boxes, as long as the application lives.
    static QStyle *const style = [] {
        auto *created = new WiderFrameStyle;
        created->setParent(qApp);
        return created;
    }();
    return style;
}

} // namespace

void keepWhole(QAbstractScrollArea *box)
{
    box->setStyle(widerFrameStyle());
    // The pixel between the line and the text area takes the colour of the text area.
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
}

} // namespace TextBoxFrame
