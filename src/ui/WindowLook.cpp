/*
 * Provides the colours and fonts of the main form, and draws its pictures and icons from SVG
 * resources at the screen's pixel ratio. apply dresses a form built by setupUi with the window
 * icon, banner, logo, standard message-box icons, pack-button glyphs and fitted captions. It also
 * sets the label colours, the box backgrounds and the definition text. loadPagePictures draws the
 * InputBox tab's diagram when that tab is first shown. Reactions elsewhere call setBackground with
 * these colours when they open or close a box.
 */
#include "WindowLook.h"

#include "ui_MainWindow.h"

#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

namespace WindowLook {

QColor labelBlue()
{
    return QColor(0, 0, 128);
}
QColor warningRed()
{
    return QColor(192, 0, 0);
}
QColor hintRed()
{
    return QColor(128, 0, 0);
}
QColor noteYellow()
{
    return QColor(255, 255, 192);
}
QColor lightGrey()
{
    return QColor(224, 224, 224);
}
QColor white()
{
    return QColor(255, 255, 255);
}

QFont windowFont()
{
    // The form's base font, 8 pt.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    return font;
}

QFont packFont(qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

QFont smallLabelFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(6.75);
    return font;
}

// Base is set in all three groups, so a disabled box shows the given colour too.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    widget->setPalette(palette);
}

QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base);
}

QPixmap resourcePicture(const QString &path, const QSize &size, qreal ratio)
{
    QSvgRenderer renderer(path);
    // A missing or unreadable resource gives a null pixmap.
    if (!renderer.isValid())
        return {};
    // Example: 264 x 54 at ratio 2 is a 528 x 108 pixel image that counts as 264 x 54 on screen;
    // drawing into the logical rectangle fills it.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon resourceIcon(const QString &path, std::initializer_list<int> sizes, qreal ratio)
{
    // Drawn here rather than by QIcon from the file, which would load the icon and image plugins
    // at start-up only to do the same.
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (const int size : sizes) {
        // One pixmap per size, so {16, 32, 48} gives the icon three sizes to choose from.
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // The painter is ended before the pixmap is added, so the icon gets the finished drawing.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // The Disabled group is left alone, so a disabled label keeps the style's grey text.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The glyph of a pack button: the desktop theme's icon when there is one, else the program's own
// drawing, else the style's standard icon.
QIcon glyph(const char *themeName, const QString &resource, QStyle::StandardPixmap standard,
    const QStyle &style, qreal ratio)
{
    const QString name = QLatin1String(themeName);
    // A theme icon is used even when a resource drawing exists.
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const QIcon drawn = resourceIcon(resource, {16}, ratio);
    return drawn.isNull() ? style.standardIcon(standard) : drawn;
}

// The pack-button caption in the form's 8 pt when it fits, else in 7.5 pt.
void fitPackFont(PackButton *button)
{
    // The '&' marks the shortcut and is not drawn, so it is left out of the measure.
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    if (QFontMetrics(button->font()).horizontalAdvance(caption) > button->captionRect().width())
        button->setFont(packFont(7.5));
}

} // namespace

void apply(Ui::MainWindow &ui, QWidget &window)
{
    // The form sets the window's font before it creates the controls, so they inherit it at once.
    const QStyle &style = *window.style();
    const qreal ratio = window.devicePixelRatioF();

    window.setWindowIcon(resourceIcon(QStringLiteral(":/pictures/parlanto.svg"), {16, 32, 48}, ratio));
    ui.Image1->setPixmap(resourcePicture(QStringLiteral(":/pictures/banner.svg"), QSize(264, 54), ratio));
    ui.Logo->setPixmap(resourcePicture(QStringLiteral(":/pictures/logo.svg"), QSize(74, 30), ratio));

    // The four standard icons are taken at 32 x 32; information serves two pictures.
    const QPixmap stop = style.standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32);
    const QPixmap question = style.standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32);
    const QPixmap exclamation = style.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    const QPixmap information = style.standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
    ui.PictureLogo_16_->setPixmap(stop);
    ui.PictureLogo_32_->setPixmap(question);
    ui.PictureLogo_48_->setPixmap(exclamation);
    ui.PictureLogo_64_->setPixmap(information);
    ui.PictureLogo_0_->setPixmap(information);
    ui.Image3->setPixmap(exclamation);

    const struct {
        PackButton *button;
        const char *themeName;
        const char *resource;
        QStyle::StandardPixmap standard;
    } packButtons[] = {
        {ui.cmd_Test, "media-playback-start", ":/glyphs/test.svg", QStyle::SP_MediaPlay},
        {ui.cmd_Copy, "edit-copy", ":/glyphs/copy.svg", QStyle::SP_FileDialogNewFolder},
        {ui.cmd_Ende, "application-exit", ":/glyphs/close.svg", QStyle::SP_DialogCloseButton},
        {ui.cmd_Löschen, "edit-delete", ":/glyphs/delete.svg", QStyle::SP_TrashIcon},
        {ui.cmd_HelpFile, "help-contents", ":/glyphs/help.svg", QStyle::SP_DialogHelpButton},
    };
    for (const auto &pack : packButtons) {
        pack.button->setIcon(
            glyph(pack.themeName, QLatin1String(pack.resource), pack.standard, style, ratio));
        fitPackFont(pack.button);
    }

    for (QLabel *label :
        {ui.Label1, ui.Label3_0_, ui.Label3_1_, ui.Label_0_, ui.LabelHilfe_0_, ui.LabelHilfe_1_})
        setTextColour(label, labelBlue());
    setTextColour(ui.Label8_1_, warningRed());
    setTextColour(ui.Label6, hintRed());
    for (QLabel *label : {ui.LabelHilfe_0_, ui.LabelHilfe_1_})
        label->setFont(smallLabelFont());

    setBackground(ui.Text1, noteYellow());
    setBackground(ui.Liste_Lager, noteYellow());
    setBackground(ui.txt_Helpfile, white());
    setBackground(ui.txt_Context, white());

    QFile definition(QStringLiteral(":/text/definition.txt"));
    // If the resource cannot be opened, Text1 keeps the form's text.
    if (definition.open(QIODevice::ReadOnly))
        ui.Text1->setPlainText(QString::fromUtf8(definition.readAll()));
}

void loadPagePictures(Ui::MainWindow &ui, int tab, const QWidget &window)
{
    // The diagram of the InputBox tab is drawn when that tab is first shown.
    if (tab == 1 && ui.Image2->pixmap().isNull())
        ui.Image2->setPixmap(resourcePicture(
            QStringLiteral(":/pictures/position.svg"), QSize(200, 87), window.devicePixelRatioF()));
}

} // namespace WindowLook
