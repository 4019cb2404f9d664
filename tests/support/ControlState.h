#pragma once

#include "form/ControlReactions.h"
#include "form/WindowControls.h"

#include <QStringList>
#include <utility>

// The values of a window's controls that a restart must bring back, one line per control, so that
// a failed comparison names the control: every option group, check box and text field, the menu
// check marks and Combo_Enter's position.
inline QStringList controlState(const WindowControls &window)
{
    QStringList lines;
    for (int i = 0; i < optionGroupCount; ++i) {
        const std::optional<int> index = window.selectedOption(OptionGroup(i));
        lines << ControlReactions::nameOf(OptionGroup(i)) + u'='
                + (index ? QString::number(*index) : QStringLiteral("none"));
    }
    for (int i = 0; i < checkBoxCount; ++i)
        lines << QStringLiteral("%1=%2")
                     .arg(ControlReactions::nameOf(CheckBox(i)))
                     .arg(window.check(CheckBox(i)));
    for (int i = 0; i < textFieldCount; ++i)
        lines << QStringLiteral("%1=[%2]").arg(
            ControlReactions::nameOf(TextField(i)), window.text(TextField(i)));
    const std::pair<MenuItem, const char *> items[] = {
        {MenuItem::Menü_Setup, "Menü_Setup"},
        {MenuItem::NoMsgbox_Zwischenablage, "NoMsgbox_Zwischenablage"},
        {MenuItem::MsgBox_Codelaenge0, "MsgBox_Codelaenge0"},
        {MenuItem::MsgBox_Codelaenge1, "MsgBox_Codelaenge1"},
    };
    for (const auto &[item, name] : items)
        lines << QStringLiteral("%1=%2").arg(QString::fromUtf8(name)).arg(window.menuChecked(item));
    lines << QStringLiteral("Combo_Enter=%1").arg(window.enterPosition());
    return lines;
}
