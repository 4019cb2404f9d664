/*
 * Sets which controls of the head and of the MsgBox, InputBox and condition tabs take input. Each
 * page asks form/Enabling for its decisions and reads the current form values through
 * WindowControls. A disabled box gets a background colour instead of white: the window's
 * background for the title, the compared value and the variable name, and a light grey for the
 * typed default. The MsgBox page hides its help controls rather than disabling them, and reaches
 * the two help labels through the control tables.
 */
#include "ui/window/FormPages.h"

#include "form/Enabling.h"
#include "ui/widgets/Palette.h"
#include "ui/window/ControlTables.h"
#include "ui_MainWindow.h"

#include <QButtonGroup>

namespace {

// A box that takes no input shows the window's background instead of white.
void enableBox(QWidget *box, bool enabled, const QColor &disabledBackground)
{
    box->setEnabled(enabled);
    Palette::setBackground(box, enabled ? Palette::white() : disabledBackground);
}

// The colour is read from the control's top-level window at each call, so it follows whatever
// palette the window has at that moment.
QColor windowBackground(const QWidget *control)
{
    return control->window()->palette().color(QPalette::Window);
}

} // namespace

HeadFields::HeadFields(Ui::MainWindow &ui)
    : m_ui(ui)
{
}

void HeadFields::updateEnabling(const WindowControls &form)
{
    enableBox(m_ui.Text_Titel, Enabling::title(form), windowBackground(m_ui.Text_Titel));
}

MsgBoxPage::MsgBoxPage(Ui::MainWindow &ui, const ControlTables &tables)
    : m_ui(ui)
    , m_tables(tables)
{
}

void MsgBoxPage::updateEnabling(const WindowControls &form)
{
    const bool on = Enabling::helpFields(form);
    // Hiding keeps what was typed into the two fields.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui.txt_Helpfile),
             static_cast<QWidget *>(m_ui.txt_Context), static_cast<QWidget *>(m_tables.labelHilfe()[0]),
             static_cast<QWidget *>(m_tables.labelHilfe()[1]), static_cast<QWidget *>(m_ui.cmd_HelpFile)})
        widget->setVisible(on);
}

InputBoxPage::InputBoxPage(Ui::MainWindow &ui)
    : m_ui(ui)
{
}

void InputBoxPage::updateEnabling(const WindowControls &form)
{
    enableBox(m_ui.Text_Vorgabe, Enabling::typedDefault(form), Palette::lightGrey());
}

ConditionPage::ConditionPage(Ui::MainWindow &ui, const ControlTables &tables)
    : m_ui(ui)
    , m_tables(tables)
{
}

void ConditionPage::updateEnabling(const WindowControls &form)
{
    const Enabling::Condition enabled = Enabling::condition(form);
    // The operator group has fewer members than the value group; the members it lacks are
    // simply passed over.
    const QButtonGroup *operators = m_tables.group(OptionGroup::Option_InputBoxBedingung);
    const QButtonGroup *values = m_tables.group(OptionGroup::Option_Norm);
    // button(i) yields null for an id a group does not hold, which is how the two ifs skip those
    // members.
    for (int i = 0; i < int(values->buttons().size()); ++i) {
        if (QAbstractButton *operatorOption = operators->button(i))
            operatorOption->setEnabled(enabled.groups);
        if (QAbstractButton *valueOption = values->button(i))
            valueOption->setEnabled(enabled.groups);
    }
    // Check_Komplett follows the same switch as the two option groups.
    m_ui.Check_Komplett->setEnabled(enabled.groups);
    enableBox(m_ui.Text_Bedinung, enabled.comparedValue, windowBackground(m_ui.Text_Bedinung));
    enableBox(m_ui.txt_Dim, enabled.variableName, windowBackground(m_ui.txt_Dim));
    m_ui.Check_SelectCase->setEnabled(enabled.selectCase);
}
