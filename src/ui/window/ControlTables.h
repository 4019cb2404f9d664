#pragma once

#include "form/ControlReactions.h"
#include "form/WindowControls.h"

#include <array>
#include <utility>
#include <vector>

class PictureBox;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class MainWindow;
}

// The main window's controls by what the sequences and the reactions call them. Built once from
// the form: each option group is a QButtonGroup whose ids are the members' indices, and every
// control of a group is named as the window is specified, "Name(index)".
class ControlTables {
public:
    explicit ControlTables(Ui::MainWindow &ui);

    QButtonGroup *group(OptionGroup group) const { return m_groups[size_t(group)]; }
    QCheckBox *checkBox(CheckBox box) const { return m_checkBoxes[size_t(box)]; }
    QLineEdit *lineEdit(TextField field) const
    {
        return m_lineEdits[size_t(field)];
    } // null for Text_Titel and Text_MSGBOX
    QAction *menuItem(MenuItem item) const;

    const std::vector<std::pair<int, PictureBox *>> &pictureLogos() const { return m_pictureLogos; }
    const std::array<QPlainTextEdit *, 2> &results() const { return m_results; } // txt_Ergebnis(0), (1)
    const std::array<QAction *, 2> &codeForm() const { return m_codeForm; } // MsgBox_Codelaenge(0), (1)
    const std::array<QAction *, 2> &internetTo() const { return m_internetTo; }
    const std::array<QLabel *, 2> &labelHilfe() const { return m_labelHilfe; }

private:
    std::array<QButtonGroup *, optionGroupCount> m_groups{};
    std::array<QCheckBox *, checkBoxCount> m_checkBoxes{};
    std::array<QLineEdit *, textFieldCount> m_lineEdits{};
    std::vector<std::pair<int, PictureBox *>> m_pictureLogos;
    std::array<QPlainTextEdit *, 2> m_results{};
    std::array<QAction *, 2> m_codeForm{};
    std::array<QAction *, 2> m_internetTo{};
    std::array<QLabel *, 2> m_labelHilfe{};
    Ui::MainWindow &m_ui;
};
