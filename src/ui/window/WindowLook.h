#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QString>
#include <future>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

namespace Ui {
class MainWindow;
}

// Fonts, colours (from Palette), pictures and glyphs of the main window, applied once after the
// form is set up.
namespace WindowLook {

QFont windowFont(); // 8 pt: Liberation Sans, on Windows Arial, standing in for MS Sans Serif 8.25
QFont packFont(qreal points = 8); // DejaVu Sans, on Windows Verdana, standing in for Verdana 8.25
QFont smallLabelFont(); // 6.75 pt in the window's family, standing in for Arial

// The forms name the Linux fonts; on Windows this gives a form and its pack buttons the fonts of
// that system instead.
void useSystemFonts(QWidget &form, std::initializer_list<QWidget *> packButtons);

// The pictures and glyphs the window shows from the start. At the pixel ratios the build drew them
// ahead at they are taken when the future is asked; at others, reading and drawing the SVG files
// take a few milliseconds, so a helper thread does it while the form is being built.
struct DrawnPictures {
    QImage banner;
    QImage logo;
    std::vector<QImage> windowIcon; // 16, 32 and 48 pixels
    std::vector<QImage> glyphs; // one per pack button, in the order apply() sets them
};
std::future<DrawnPictures> drawPictures(qreal ratio);

void apply(Ui::MainWindow &ui, QWidget &window, std::future<DrawnPictures> pictures);

// What a tab shows that is made only when the tab is first shown: the InputBox tab's diagram and
// the reference text of the tab "Definition".
void loadPage(Ui::MainWindow &ui, int tab, const QWidget &window);

// A picture of the program's resources at its size, or a null pixmap when it is missing.
QPixmap resourcePicture(const QString &path, const QSize &size, qreal ratio);
// An icon of the program's resources drawn at the given square sizes; null when it is missing.
QIcon resourceIcon(const QString &path, std::initializer_list<int> sizes, qreal ratio);

} // namespace WindowLook
