#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class AboutWindow;
}

// The version as the info window shows it: " Version 3.02.00" for 3, 2, 0. Each number is
// written without leading zeros; minor and revision get a "0" in front of them.
QString versionText(int major, int minor, int revision);

// frmAbout, the small info window: the program's version on a strip along the left edge, the
// banner, the maker's web address, e-mail address and telephone number, the maker's logo and
// "Okay"; Escape closes it as "Okay" does. It has no title bar; its frame is drawn on top of the
// controls. Built anew for each showing, so the version text is set at load.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

private:
    const std::unique_ptr<Ui::AboutWindow> m_ui;
};
