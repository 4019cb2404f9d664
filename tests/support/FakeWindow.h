#pragma once

#include "store/SettingsStore.h"
#include "store/WindowControls.h"

#include <QList>
#include <QStringList>
#include <map>

// A window without widgets for the sequences: it holds the controls' values as the window
// definition creates them and runs the reactions that matter to the store the way the real window
// does (an option reaction only when a new member is selected, a check box's only when its value
// changes, a text's on every set), including their writes to the settings store. Every call and
// reaction is appended to log(); state() lists the values a restart must bring back.
class FakeWindow : public WindowControls {
public:
    explicit FakeWindow(SettingsStore &store)
        : m_store(store)
    {
        m_options[OptionGroup::Option_Button] = 0;
        m_options[OptionGroup::Option_Symbol] = 0;
        m_options[OptionGroup::Option_Standartfläche] = 0;
        m_options[OptionGroup::Option_Default] = 2;
        m_texts[TextField::txt_Dim] = QStringLiteral("Ergebnis");
        m_menu[MenuItem::MsgBox_Codelaenge0] = true;
    }

    bool selectOption(OptionGroup group, int index) override
    {
        if (!members(group).contains(index))
            return false;
        m_log << QStringLiteral("select %1 %2").arg(groupName(group)).arg(index);
        if (m_options[group] == index)
            return true;
        m_options[group] = index;
        optionReaction(group, index);
        return true;
    }
    std::optional<int> selectedOption(OptionGroup group) const override
    {
        const auto it = m_options.find(group);
        return it == m_options.end() ? std::nullopt : it->second;
    }

    bool setCheck(CheckBox box, int value) override
    {
        if (value < 0 || value > 2)
            return false;
        if (m_checks[box] == value)
            return true;
        m_checks[box] = value;
        checkReaction(box, value);
        return true;
    }
    int check(CheckBox box) const override
    {
        const auto it = m_checks.find(box);
        return it == m_checks.end() ? 0 : it->second;
    }

    void setText(TextField field, const QString &text) override
    {
        m_texts[field] = text;
        switch (field) {
        case TextField::txt_Dim:
            m_texts[field].remove(u' ');
            break;
        case TextField::Text_Bedinung:
            break;
        default:
            regenerate();
        }
    }
    QString text(TextField field) const override
    {
        const auto it = m_texts.find(field);
        return it == m_texts.end() ? QString() : it->second;
    }

    void setMenuChecked(MenuItem item, bool checked) override { m_menu[item] = checked; }
    bool menuChecked(MenuItem item) const override
    {
        const auto it = m_menu.find(item);
        return it != m_menu.end() && it->second;
    }

    void addEnterItem(const QString &line) override { m_enterItems << line; }
    bool selectEnterPosition(int position) override
    {
        if (position < 0 || position >= m_enterItems.size())
            return false;
        m_enterPosition = position;
        regenerate();
        return true;
    }
    int enterPosition() const override { return m_enterPosition; }

    void clearTitleList() override { m_titleList.clear(); }
    void addTitleListItem(const QString &title) override
    {
        m_titleList << title;
        m_titleList.sort();
    }

    void setNotes(const QString &text) override { m_notes = text; }
    QString notes() const override { return m_notes; }

    void selectTab(int index) override
    {
        m_log << QStringLiteral("tab %1").arg(index);
        if (m_tab == index)
            return;
        m_tab = index;
        regenerate();
    }

    void runButtonReaction(int index) override
    {
        m_log << QStringLiteral("Option_Button reaction %1").arg(index);
        m_store.writeIndex(SettingKey::Button, index);
        m_preview = index;
        regenerate();
    }
    void runIfThenReaction() override
    {
        const bool on = check(CheckBox::Check_IfThen) != 0;
        m_log << QStringLiteral("Check_IfThen reaction %1").arg(on);
        m_conditionEnabled = on;
        if (on) {
            if (selectedOption(OptionGroup::Option_Norm) == 6)
                m_bedinungEnabled = true;
        } else {
            m_bedinungEnabled = false;
        }
    }

    void regenerate() override { m_log << QStringLiteral("regenerate"); }
    void focusTitle() override { m_log << QStringLiteral("focus title"); }

    // What the tests look at besides the interface.
    const QStringList &log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    QStringList titleList() const { return m_titleList; }
    QStringList enterItems() const { return m_enterItems; }
    int tab() const { return m_tab; }
    int preview() const { return m_preview; }
    bool bedinungEnabled() const { return m_bedinungEnabled; }
    bool conditionEnabled() const { return m_conditionEnabled; }

    // One line per remembered value, so that a failed comparison names the control.
    QStringList state() const
    {
        QStringList lines;
        for (const OptionGroup group : {OptionGroup::Option_MsgBox, OptionGroup::Option_Button,
                 OptionGroup::Option_Symbol, OptionGroup::Option_Standartfläche, OptionGroup::Option_Default,
                 OptionGroup::Option_InputBoxBedingung, OptionGroup::Option_Norm}) {
            const std::optional<int> index = selectedOption(group);
            lines << groupName(group) + u'=' + (index ? QString::number(*index) : QStringLiteral("none"));
        }
        const std::pair<CheckBox, const char *> boxes[] = {
            {CheckBox::Check_Memory, "Check_Memory"},
            {CheckBox::Check_VBCodeListe, "Check_VBCodeListe"},
            {CheckBox::Check_vbMsgBoxRight, "Check_vbMsgBoxRight"},
            {CheckBox::Check_RightToLeft, "Check_RightToLeft"},
            {CheckBox::Check_Komplett, "Check_Komplett"},
            {CheckBox::Check_Title, "Check_Title"},
            {CheckBox::Check_IfThen, "Check_IfThen"},
            {CheckBox::Check_Help, "Check_Help"},
        };
        for (const auto &[box, name] : boxes)
            lines << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(check(box));
        const std::pair<TextField, const char *> fields[] = {
            {TextField::txt_Dim, "txt_Dim"},
            {TextField::txt_Context, "txt_Context"},
            {TextField::txt_Helpfile, "txt_Helpfile"},
            {TextField::Text_Titel, "Text_Titel"},
            {TextField::Text_MSGBOX, "Text_MSGBOX"},
            {TextField::Text_Vorgabe, "Text_Vorgabe"},
            {TextField::Text_Bedinung, "Text_Bedinung"},
            {TextField::txt_XPos, "txt_XPos"},
            {TextField::txt_YPos, "txt_YPos"},
        };
        for (const auto &[field, name] : fields)
            lines << QStringLiteral("%1=[%2]").arg(QLatin1String(name), text(field));
        const std::pair<MenuItem, const char *> items[] = {
            {MenuItem::Menü_Setup, "Menü_Setup"},
            {MenuItem::NoMsgbox_Zwischenablage, "NoMsgbox_Zwischenablage"},
            {MenuItem::MsgBox_Codelaenge0, "MsgBox_Codelaenge0"},
            {MenuItem::MsgBox_Codelaenge1, "MsgBox_Codelaenge1"},
        };
        for (const auto &[item, name] : items)
            lines << QStringLiteral("%1=%2").arg(QString::fromUtf8(name)).arg(menuChecked(item));
        lines << QStringLiteral("Combo_Enter=%1").arg(m_enterPosition);
        lines << QStringLiteral("preview=%1").arg(m_preview);
        lines << QStringLiteral("tab=%1").arg(m_tab);
        lines << QStringLiteral("titles=[%1]").arg(m_titleList.join(u'|'));
        lines << QStringLiteral("notes=[%1]").arg(m_notes);
        return lines;
    }

    static QString groupName(OptionGroup group)
    {
        switch (group) {
        case OptionGroup::Option_MsgBox:
            return QStringLiteral("Option_MsgBox");
        case OptionGroup::Option_Button:
            return QStringLiteral("Option_Button");
        case OptionGroup::Option_Symbol:
            return QStringLiteral("Option_Symbol");
        case OptionGroup::Option_Standartfläche:
            return QStringLiteral("Option_Standartfläche");
        case OptionGroup::Option_Default:
            return QStringLiteral("Option_Default");
        case OptionGroup::Option_InputBoxBedingung:
            return QStringLiteral("Option_InputBoxBedingung");
        case OptionGroup::Option_Norm:
            return QStringLiteral("Option_Norm");
        }
        return {};
    }

private:
    static QList<int> members(OptionGroup group)
    {
        switch (group) {
        case OptionGroup::Option_MsgBox:
            return {0, 1};
        case OptionGroup::Option_Button:
        case OptionGroup::Option_InputBoxBedingung:
            return {0, 1, 2, 3, 4, 5};
        case OptionGroup::Option_Symbol:
            return {0, 16, 32, 48, 64};
        case OptionGroup::Option_Standartfläche:
            return {0, 256, 512, 768};
        case OptionGroup::Option_Default:
            return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        case OptionGroup::Option_Norm:
            return {0, 1, 2, 3, 4, 5, 6};
        }
        return {};
    }

    void optionReaction(OptionGroup group, int index)
    {
        m_log << QStringLiteral("%1 reaction %2").arg(groupName(group)).arg(index);
        switch (group) {
        case OptionGroup::Option_MsgBox:
            // The code form pair: the menu item follows, the key is written, the code rebuilt.
            m_menu[MenuItem::MsgBox_Codelaenge0] = index == 0;
            m_menu[MenuItem::MsgBox_Codelaenge1] = index == 1;
            selectOption(OptionGroup::Option_MsgBox, index);
            m_store.writeIndex(SettingKey::MsgBox_Codelaenge, index);
            regenerate();
            regenerate();
            break;
        case OptionGroup::Option_Button:
            runButtonReaction(index);
            break;
        case OptionGroup::Option_Symbol:
            m_store.writeIndex(SettingKey::Symbol, index);
            regenerate();
            break;
        case OptionGroup::Option_Standartfläche:
            m_store.writeIndex(SettingKey::Default, index);
            regenerate();
            break;
        case OptionGroup::Option_Default:
            regenerate();
            m_store.writeIndex(SettingKey::Option_Default, index);
            break;
        case OptionGroup::Option_InputBoxBedingung:
            m_store.writeIndex(SettingKey::Option_InputBoxBedingung, index);
            break;
        case OptionGroup::Option_Norm:
            m_bedinungEnabled = index == 6;
            m_store.writeIndex(SettingKey::Option_Norm, index);
            break;
        }
    }

    void checkReaction(CheckBox box, int value)
    {
        switch (box) {
        case CheckBox::Check_Memory:
            m_store.writeCheck(SettingKey::Check_Memory, value);
            break;
        case CheckBox::Check_VBCodeListe:
            m_store.writeCheck(SettingKey::Check_VBCodeListe, value);
            break;
        case CheckBox::Check_vbMsgBoxRight:
            m_store.writeCheck(SettingKey::Check_vbMsgBoxRight, value);
            regenerate();
            break;
        case CheckBox::Check_RightToLeft:
            m_store.writeCheck(SettingKey::Check_RightToLeft, value);
            regenerate();
            break;
        case CheckBox::Check_Komplett:
            m_store.writeCheck(SettingKey::Check_Komplett, value);
            break;
        case CheckBox::Check_Title:
            regenerate();
            break;
        case CheckBox::Check_IfThen:
            runIfThenReaction();
            break;
        case CheckBox::Check_Help:
            m_store.writeCheck(SettingKey::HelpButton, value);
            regenerate();
            break;
        }
    }

    SettingsStore &m_store;
    std::map<OptionGroup, std::optional<int>> m_options;
    std::map<CheckBox, int> m_checks;
    std::map<TextField, QString> m_texts;
    std::map<MenuItem, bool> m_menu;
    QStringList m_enterItems;
    int m_enterPosition = -1;
    QStringList m_titleList;
    QString m_notes;
    int m_tab = 2;
    int m_preview = -1;
    bool m_bedinungEnabled = false;
    bool m_conditionEnabled = false;
    QStringList m_log;
};
