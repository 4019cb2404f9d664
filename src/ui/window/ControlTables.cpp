#include "ui/window/ControlTables.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QMenu>

namespace {

template <typename T> void name(T *object, const char *group, int index)
{
    object->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(group)).arg(index));
}

} // namespace

const char *ControlTables::groupName(OptionGroup group)
{
    switch (group) {
    case OptionGroup::Option_MsgBox:
        return "Option_MsgBox";
    case OptionGroup::Option_Button:
        return "Option_Button";
    case OptionGroup::Option_Symbol:
        return "Option_Symbol";
    case OptionGroup::Option_Standartfläche:
        return "Option_Standartfläche";
    case OptionGroup::Option_Default:
        return "Option_Default";
    case OptionGroup::Option_InputBoxBedingung:
        return "Option_InputBoxBedingung";
    case OptionGroup::Option_Norm:
        return "Option_Norm";
    }
    return "";
}

ControlTables::ControlTables(Ui::MainWindow &ui)
    : m_ui(ui)
{
    auto &msgBox = m_options[size_t(OptionGroup::Option_MsgBox)];
    msgBox = {{0, ui.Option_MsgBox_0_}, {1, ui.Option_MsgBox_1_}};

    auto &button = m_options[size_t(OptionGroup::Option_Button)];
    button = {{0, ui.Option_Button_0_}, {1, ui.Option_Button_1_}, {2, ui.Option_Button_2_},
        {3, ui.Option_Button_3_}, {4, ui.Option_Button_4_}, {5, ui.Option_Button_5_}};

    auto &symbol = m_options[size_t(OptionGroup::Option_Symbol)];
    symbol = {{0, ui.Option_Symbol_0_}, {16, ui.Option_Symbol_16_}, {32, ui.Option_Symbol_32_},
        {48, ui.Option_Symbol_48_}, {64, ui.Option_Symbol_64_}};

    auto &defaultButton = m_options[size_t(OptionGroup::Option_Standartfläche)];
    defaultButton = {{0, ui.Option_Standartfläche_0_}, {256, ui.Option_Standartfläche_256_},
        {512, ui.Option_Standartfläche_512_}, {768, ui.Option_Standartfläche_768_}};

    auto &defaultKind = m_options[size_t(OptionGroup::Option_Default)];
    defaultKind = {{0, ui.Option_Default_0_}, {1, ui.Option_Default_1_}, {2, ui.Option_Default_2_},
        {3, ui.Option_Default_3_}, {4, ui.Option_Default_4_}, {5, ui.Option_Default_5_},
        {6, ui.Option_Default_6_}, {7, ui.Option_Default_7_}, {8, ui.Option_Default_8_},
        {9, ui.Option_Default_9_}, {10, ui.Option_Default_10_}};

    auto &operators = m_options[size_t(OptionGroup::Option_InputBoxBedingung)];
    operators = {{0, ui.Option_InputBoxBedingung_0_}, {1, ui.Option_InputBoxBedingung_1_},
        {2, ui.Option_InputBoxBedingung_2_}, {3, ui.Option_InputBoxBedingung_3_},
        {4, ui.Option_InputBoxBedingung_4_}, {5, ui.Option_InputBoxBedingung_5_}};

    auto &norm = m_options[size_t(OptionGroup::Option_Norm)];
    norm = {{0, ui.Option_Norm_0_}, {1, ui.Option_Norm_1_}, {2, ui.Option_Norm_2_}, {3, ui.Option_Norm_3_},
        {4, ui.Option_Norm_4_}, {5, ui.Option_Norm_5_}, {6, ui.Option_Norm_6_}};

    for (const OptionGroup group : allOptionGroups) {
        for (const OptionMember &m : members(group))
            name(m.button, groupName(group), m.index);
    }

    m_pictureLogos = {{0, ui.PictureLogo_0_}, {16, ui.PictureLogo_16_}, {32, ui.PictureLogo_32_},
        {48, ui.PictureLogo_48_}, {64, ui.PictureLogo_64_}};
    for (const auto &[index, picture] : m_pictureLogos)
        name(picture, "PictureLogo", index);

    m_results = {ui.txt_Ergebnis_0_, ui.txt_Ergebnis_1_};
    m_codeForm = {ui.MsgBox_Codelaenge_0_, ui.MsgBox_Codelaenge_1_};
    m_internetTo = {ui.InternetTo_0_, ui.InternetTo_1_};
    m_labelHilfe = {ui.LabelHilfe_0_, ui.LabelHilfe_1_};
    for (int i = 0; i < 2; ++i) {
        name(m_results[i], "txt_Ergebnis", i);
        name(m_codeForm[i], "MsgBox_Codelaenge", i);
        name(m_internetTo[i], "InternetTo", i);
        name(m_labelHilfe[i], "LabelHilfe", i);
    }

    const std::pair<QObject *, std::pair<const char *, int>> singles[] = {
        {ui.Frame_0_, {"Frame", 0}},
        {ui.Frame_1_, {"Frame", 1}},
        {ui.Frame4_0_, {"Frame4", 0}},
        {ui.Frame4_1_, {"Frame4", 1}},
        {ui.Label3_0_, {"Label3", 0}},
        {ui.Label3_1_, {"Label3", 1}},
        {ui.Label4_0_, {"Label4", 0}},
        {ui.Label4_1_, {"Label4", 1}},
        {ui.Label7_0_, {"Label7", 0}},
        {ui.Label7_1_, {"Label7", 1}},
        {ui.Label8_0_, {"Label8", 0}},
        {ui.Label8_1_, {"Label8", 1}},
        {ui.Label_0_, {"Label", 0}},
    };
    for (const auto &[object, groupAndIndex] : singles)
        name(object, groupAndIndex.first, groupAndIndex.second);

    // The separator of the menu "Extras" is a control of its own.
    for (QAction *action : ui.Menü->actions()) {
        if (action->isSeparator())
            action->setObjectName(QStringLiteral("strich"));
    }
}

const std::vector<OptionMember> &ControlTables::members(OptionGroup group) const
{
    return m_options[size_t(group)];
}

QRadioButton *ControlTables::member(OptionGroup group, int index) const
{
    for (const OptionMember &m : members(group)) {
        if (m.index == index)
            return m.button;
    }
    return nullptr;
}

QCheckBox *ControlTables::checkBox(CheckBox box) const
{
    switch (box) {
    case CheckBox::Check_Memory:
        return m_ui.Check_Memory;
    case CheckBox::Check_VBCodeListe:
        return m_ui.Check_VBCodeListe;
    case CheckBox::Check_vbMsgBoxRight:
        return m_ui.Check_vbMsgBoxRight;
    case CheckBox::Check_RightToLeft:
        return m_ui.Check_RightToLeft;
    case CheckBox::Check_Komplett:
        return m_ui.Check_Komplett;
    case CheckBox::Check_Title:
        return m_ui.Check_Title;
    case CheckBox::Check_IfThen:
        return m_ui.Check_IfThen;
    case CheckBox::Check_Help:
        return m_ui.Check_Help;
    }
    return nullptr;
}

QLineEdit *ControlTables::lineEdit(TextField field) const
{
    switch (field) {
    case TextField::txt_Dim:
        return m_ui.txt_Dim;
    case TextField::txt_Context:
        return m_ui.txt_Context;
    case TextField::txt_Helpfile:
        return m_ui.txt_Helpfile;
    case TextField::Text_Vorgabe:
        return m_ui.Text_Vorgabe;
    case TextField::Text_Bedinung:
        return m_ui.Text_Bedinung;
    case TextField::txt_XPos:
        return m_ui.txt_XPos;
    case TextField::txt_YPos:
        return m_ui.txt_YPos;
    case TextField::Text_Titel:
    case TextField::Text_MSGBOX:
        return nullptr;
    }
    return nullptr;
}

QAction *ControlTables::menuItem(MenuItem item) const
{
    switch (item) {
    case MenuItem::Menü_Setup:
        return m_ui.Menü_Setup;
    case MenuItem::NoMsgbox_Zwischenablage:
        return m_ui.NoMsgbox_Zwischenablage;
    case MenuItem::MsgBox_Codelaenge0:
        return m_codeForm[0];
    case MenuItem::MsgBox_Codelaenge1:
        return m_codeForm[1];
    }
    return nullptr;
}
