#pragma once

#include "store/WindowControls.h"

#include <array>
#include <utility>
#include <vector>

class PictureBox;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace Ui {
class MainWindow;
}

struct OptionMember {
    int index;
    QRadioButton *button;
};

// The main window's groups of like controls: which widget is which member of a group, under
// which index. Built once from the form; every loop that wires, reads or sets a group goes
// through here. Building it also names each member as the window is specified, "Name(index)".
class ControlTables {
public:
    explicit ControlTables(Ui::MainWindow &ui);

    const std::vector<OptionMember> &members(OptionGroup group) const;
    QRadioButton *member(OptionGroup group, int index) const; // null when the group has no such member

    QCheckBox *checkBox(CheckBox box) const;
    QLineEdit *lineEdit(TextField field) const; // null for Text_Titel and Text_MSGBOX
    QAction *menuItem(MenuItem item) const;

    const std::vector<std::pair<int, PictureBox *>> &pictureLogos() const { return m_pictureLogos; }
    const std::array<QPlainTextEdit *, 2> &results() const { return m_results; } // txt_Ergebnis(0), (1)
    const std::array<QAction *, 2> &codeForm() const { return m_codeForm; } // MsgBox_Codelaenge(0), (1)
    const std::array<QAction *, 2> &internetTo() const { return m_internetTo; }
    const std::array<QLabel *, 2> &labelHilfe() const { return m_labelHilfe; }

    static constexpr int optionGroupCount = 7;
    static constexpr std::array<OptionGroup, optionGroupCount> allOptionGroups{
        OptionGroup::Option_MsgBox,
        OptionGroup::Option_Button,
        OptionGroup::Option_Symbol,
        OptionGroup::Option_Standartfläche,
        OptionGroup::Option_Default,
        OptionGroup::Option_InputBoxBedingung,
        OptionGroup::Option_Norm,
    };
    static const char *groupName(OptionGroup group);

private:
    std::array<std::vector<OptionMember>, optionGroupCount> m_options;
    std::vector<std::pair<int, PictureBox *>> m_pictureLogos;
    std::array<QPlainTextEdit *, 2> m_results{};
    std::array<QAction *, 2> m_codeForm{};
    std::array<QAction *, 2> m_internetTo{};
    std::array<QLabel *, 2> m_labelHilfe{};
    Ui::MainWindow &m_ui;
};
