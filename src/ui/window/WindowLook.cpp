#include "ui/window/WindowLook.h"

#include "ui/widgets/Palette.h"
#include "ui/widgets/ResourcePictures.h"
#include "ui/widgets/TextBoxFrame.h"
#include "ui/widgets/ThreadExitOrder.h"
#include "ui_MainWindow.h"

#include <QFile>
#include <QStyle>
#include <iterator>

namespace WindowLook {

namespace {

// The families of the window's fonts; the forms name the Linux ones. The window was designed in
// MS Sans Serif 8.25 with Verdana on the pack buttons. Liberation Sans has the widths of Arial, in
// which every caption fits; on Windows Arial itself takes its place (MS Sans Serif is a bitmap font
// that cannot follow the display's scaling, and Tahoma is too wide for the captions), and Verdana
// comes back. Under Wine, which has neither, the Linux fonts stand in.
#ifdef Q_OS_WIN
const QStringList windowFamilies{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
const QStringList packFamilies{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
#else
const QStringList windowFamilies{QStringLiteral("Liberation Sans")};
const QStringList packFamilies{QStringLiteral("DejaVu Sans")};
#endif

QFont fontOf(const QStringList &families, qreal points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    return font;
}

} // namespace

QFont windowFont()
{
    return fontOf(windowFamilies, 8);
}

QFont packFont(qreal points)
{
    return fontOf(packFamilies, points);
}

QFont smallLabelFont()
{
    return fontOf(windowFamilies, 6.75);
}

void useSystemFonts(QWidget &form, std::initializer_list<QWidget *> packButtons)
{
#ifdef Q_OS_WIN
    form.setFont(windowFont());
    for (QWidget *button : packButtons)
        button->setFont(packFont());
#else
    Q_UNUSED(form);
    Q_UNUSED(packButtons);
#endif
}

namespace {

std::vector<QImage> drawnIcon(const QString &path, std::initializer_list<int> sizes, qreal ratio)
{
    std::vector<QSize> squares;
    for (const int size : sizes)
        squares.emplace_back(size, size);
    return drawnPictures(path, squares, ratio);
}

QIcon iconOf(const std::vector<QImage> &images)
{
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// The pack buttons' own glyphs, in the order apply() sets them.
const char *const glyphResources[] = {":/glyphs/test.svg", ":/glyphs/copy.svg", ":/glyphs/close.svg",
    ":/glyphs/delete.svg", ":/glyphs/help.svg"};

} // namespace

QPixmap resourcePicture(const QString &path, const QSize &size, qreal ratio)
{
    return QPixmap::fromImage(drawnPicture(path, size, ratio));
}

QIcon resourceIcon(const QString &path, std::initializer_list<int> sizes, qreal ratio)
{
    // Drawn here rather than by QIcon from the file, which would load the icon and image plugins
    // at start-up only to do the same.
    return iconOf(drawnIcon(path, sizes, ratio));
}

std::future<DrawnPictures> drawPictures(qreal ratio)
{
    const QString banner = QStringLiteral(":/pictures/banner.svg");
    const QSize bannerSize(264, 54);
    // Pictures the build drew ahead at this ratio are only taken, which a thread of their own would
    // not make faster; the others are drawn from the SVG while the form is being built.
    const bool ahead = isDrawnAhead(banner, bannerSize, ratio);
    // The thread ends with thread_local objects in use (see ThreadExitOrder.cpp).
    if (!ahead)
        static_cast<void>(threadExitOrderKept());
    return std::async(ahead ? std::launch::deferred : std::launch::async, [=] {
        DrawnPictures drawn;
        drawn.banner = drawnPicture(banner, bannerSize, ratio);
        drawn.logo = drawnPicture(QStringLiteral(":/pictures/logo.svg"), QSize(74, 30), ratio);
        drawn.windowIcon = drawnIcon(QStringLiteral(":/pictures/parlanto.svg"), {16, 32, 48}, ratio);
        for (const char *resource : glyphResources) {
            const std::vector<QImage> glyph = drawnIcon(QLatin1String(resource), {16}, ratio);
            drawn.glyphs.push_back(glyph.empty() ? QImage() : glyph.front());
        }
        return drawn;
    });
}

namespace {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The glyph of a pack button: the desktop theme's icon when there is one, else the program's own
// drawing, else the style's standard icon.
QIcon glyph(const char *themeName, const QImage &drawn, QStyle::StandardPixmap standard, const QStyle &style)
{
    const QString name = QLatin1String(themeName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return drawn.isNull() ? style.standardIcon(standard) : QIcon(QPixmap::fromImage(drawn));
}

// The pack-button caption in the form's 8 pt when it fits, else in 7.5 pt.
void fitPackFont(PackButton *button)
{
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    if (QFontMetrics(button->font()).horizontalAdvance(caption) > button->captionRect().width())
        button->setFont(packFont(7.5));
}

} // namespace

void apply(Ui::MainWindow &ui, QWidget &window, std::future<DrawnPictures> pictures)
{
    // The form sets the window's font before it creates the controls, so they inherit it at once.
    const QStyle &style = *window.style();
    DrawnPictures drawn = pictures.get();

    window.setWindowIcon(iconOf(drawn.windowIcon));
    ui.Image1->setPixmap(QPixmap::fromImage(drawn.banner));
    ui.Logo->setPixmap(QPixmap::fromImage(drawn.logo));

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

    // In the order of glyphResources.
    const struct {
        PackButton *button;
        const char *themeName;
        QStyle::StandardPixmap standard;
    } packButtons[] = {
        {ui.cmd_Test, "media-playback-start", QStyle::SP_MediaPlay},
        {ui.cmd_Copy, "edit-copy", QStyle::SP_FileDialogNewFolder},
        {ui.cmd_Ende, "application-exit", QStyle::SP_DialogCloseButton},
        {ui.cmd_Löschen, "edit-delete", QStyle::SP_TrashIcon},
        {ui.cmd_HelpFile, "help-contents", QStyle::SP_DialogHelpButton},
    };
    static_assert(sizeof(packButtons) / sizeof(packButtons[0]) == std::size(glyphResources));
    useSystemFonts(window, {ui.cmd_Test, ui.cmd_Copy, ui.cmd_Ende, ui.cmd_Löschen, ui.cmd_HelpFile});
    for (size_t i = 0; i < std::size(packButtons); ++i) {
        const auto &pack = packButtons[i];
        pack.button->setIcon(glyph(pack.themeName, drawn.glyphs[i], pack.standard, style));
        fitPackFont(pack.button);
    }

    for (QLabel *label :
        {ui.Label1, ui.Label3_0_, ui.Label3_1_, ui.Label_0_, ui.LabelHilfe_0_, ui.LabelHilfe_1_})
        setTextColour(label, Palette::navy());
    setTextColour(ui.Label8_1_, Palette::warningRed());
    setTextColour(ui.Label6, Palette::hintRed());
    for (QLabel *label : {ui.LabelHilfe_0_, ui.LabelHilfe_1_})
        label->setFont(smallLabelFont());

    for (QPlainTextEdit *box : window.findChildren<QPlainTextEdit *>())
        TextBoxFrame::keepWhole(box);
    Palette::setBackground(ui.Text1, Palette::noteYellow());
    Palette::setBackground(ui.Liste_Lager, Palette::noteYellow());
    Palette::setBackground(ui.txt_Helpfile, Palette::white());
    Palette::setBackground(ui.txt_Context, Palette::white());
}

void loadPage(Ui::MainWindow &ui, int tab, const QWidget &window)
{
    // The diagram of the InputBox tab is drawn when that tab is first shown.
    QWidget *const page = ui.SSTab->widget(tab);
    if (page == ui.tab_InputBox && ui.Image2->pixmap().isNull())
        ui.Image2->setPixmap(resourcePicture(
            QStringLiteral(":/pictures/position.svg"), QSize(200, 87), window.devicePixelRatioF()));
    // So is the reference text, which no other control reads.
    if (page == ui.tab_Definition && ui.Text1->document()->isEmpty()) {
        QFile definition(QStringLiteral(":/text/definition.txt"));
        if (definition.open(QIODevice::ReadOnly)) {
            ui.Text1->setPlainText(QString::fromUtf8(definition.readAll()));
            ui.Text1->document()->setModified(false);
        }
    }
}

} // namespace WindowLook
