#pragma once

class ControlTables;
class QWidget;
class WindowControls;

namespace Ui {
class MainWindow;
}

// The window's pages, one class for the controls above the tabs and one for each tab that has
// controls depending on others. A page holds its widgets as the window's form made them and sets
// their enabling from the present values of the form (form/Enabling.h), whichever control changed:
// updateEnabling() may run at any time and always gives the same result for the same values.

// Above the tabs: the title box follows the switch that leaves the title out.
class HeadFields {
public:
    explicit HeadFields(Ui::MainWindow &ui);
    void updateEnabling(const WindowControls &form);

private:
    Ui::MainWindow &m_ui;
};

// The MsgBox tab: the help fields show with the help button.
class MsgBoxPage {
public:
    MsgBoxPage(Ui::MainWindow &ui, const ControlTables &tables);
    void updateEnabling(const WindowControls &form);

private:
    Ui::MainWindow &m_ui;
    const ControlTables &m_tables;
};

// The InputBox tab: the typed default value takes input while it is the chosen kind.
class InputBoxPage {
public:
    explicit InputBoxPage(Ui::MainWindow &ui);
    void updateEnabling(const WindowControls &form);

private:
    Ui::MainWindow &m_ui;
};

// The If... Then tab: its groups follow the condition switch, the typed value its member, the
// variable's name the forms that use it, Select Case the complete form.
class ConditionPage {
public:
    ConditionPage(Ui::MainWindow &ui, const ControlTables &tables);
    void updateEnabling(const WindowControls &form);

private:
    Ui::MainWindow &m_ui;
    const ControlTables &m_tables;
};

// All pages of the window, built once its form and its control tables exist.
struct FormPages {
    FormPages(Ui::MainWindow &ui, const ControlTables &tables)
        : head(ui)
        , msgBox(ui, tables)
        , inputBox(ui)
        , condition(ui, tables)
    {
    }

    HeadFields head;
    MsgBoxPage msgBox;
    InputBoxPage inputBox;
    ConditionPage condition;
};
