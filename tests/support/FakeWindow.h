#pragma once

#include "ControlState.h"
#include "form/ControlReactions.h"
#include "form/Enabling.h"
#include "form/NotesKeeper.h"
#include "form/TitleHistory.h"
#include "form/WindowControls.h"
#include "gen/BoxSettings.h"
#include "gen/VbConstants.h"
#include "store/SettingsStore.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <map>

// A window without widgets for the sequences: it holds the controls' values as the window
// definition creates them and runs the reactions that matter to the store the way the real window
// does (an option reaction only when a new member is selected, a check box's only when its value
// changes, a text's on every set). What a reaction saves and whether it regenerates comes from the
// window's own table of control reactions. Every call and reaction is appended to log(); state()
// lists the values a restart must bring back.
class FakeWindow : public WindowControls {
public:
    // The controls start as a window just created, which BoxSettings describes.
    explicit FakeWindow(SettingsStore &store)
        : m_store(store)
    {
        const BoxSettings created;
        m_tab = created.SSTab;
#define PARLANTO_FAKE_INITIAL(kind, control, key, stored, saved, regenerates, step, initial)                 \
    place(PARLANTO_CONTROL_##kind(control), created.PARLANTO_FIELD(control));
        PARLANTO_FORM_CONTROLS(PARLANTO_FAKE_INITIAL)
#undef PARLANTO_FAKE_INITIAL
    }

    bool selectOption(OptionGroup group, int index) override
    {
        if (!members(group).contains(index))
            return false;
        m_log << QStringLiteral("select %1 %2").arg(ControlReactions::nameOf(group)).arg(index);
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
        if (field == TextField::txt_Dim)
            m_texts[field].remove(u' ');
        ControlReactions::finish(m_store, *this, field, 0);
    }
    QString text(TextField field) const override
    {
        const auto it = m_texts.find(field);
        return it == m_texts.end() ? QString() : it->second;
    }

    void setMenuChecked(MenuItem item, bool checked) override
    {
        m_menu[item] = checked;
    }
    bool menuChecked(MenuItem item) const override
    {
        const auto it = m_menu.find(item);
        return it != m_menu.end() && it->second;
    }

    void addEnterItem(const QString &line) override
    {
        m_enterItems << line;
    }
    bool selectEnterPosition(int position) override
    {
        if (position < 0 || position >= m_enterItems.size())
            return false;
        m_enterPosition = position;
        ControlReactions::finish(m_store, *this, DropDownList::Combo_Enter, position);
        return true;
    }
    int enterPosition() const override
    {
        return m_enterPosition;
    }

    void clearTitleList() override
    {
        m_titleList.clear();
    }
    void addTitleListItem(const QString &title) override
    {
        // In the window's order, so that a test of the history sees the list as the window shows it.
        m_titleList.insert(
            std::upper_bound(m_titleList.begin(), m_titleList.end(), title, TitleHistory::listedBefore),
            title);
    }

    void setNotes(const QString &text) override
    {
        m_notes = text;
    }
    QString notes() const override
    {
        return m_notes;
    }

    int currentTab() const override
    {
        return m_tab;
    }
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
        ControlReactions::saveAtOnce(m_store, OptionGroup::Option_Button, index);
        m_preview = index;
        ControlReactions::regenerate(*this, OptionGroup::Option_Button);
    }
    void runIfThenReaction() override
    {
        m_log << QStringLiteral("Check_IfThen reaction %1").arg(check(CheckBox::Check_IfThen) != 0);
        m_condition = Enabling::condition(*this);
    }

    void regenerate() override
    {
        m_log << QStringLiteral("regenerate");
    }
    void focusTitle() override
    {
        m_log << QStringLiteral("focus title");
    }

    // The ids of a group's members, from the tables of their values: count members from 0, each
    // step apart.
    static QList<int> members(OptionGroup group)
    {
        const auto ids = [](std::size_t count, int step = 1) {
            QList<int> list;
            for (int id = 0; id < int(count); ++id)
                list << id * step;
            return list;
        };
        switch (group) {
        case OptionGroup::Option_MsgBox:
            return ids(2); // string code, numeric code
        case OptionGroup::Option_Button:
            return ids(std::size(Vb::buttonSets));
        case OptionGroup::Option_InputBoxBedingung:
            return ids(std::size(Vb::operators));
        case OptionGroup::Option_Symbol:
            return ids(std::size(Vb::icons) + 1, Vb::icons[0].value); // member 0: no icon
        case OptionGroup::Option_Standartfläche:
            return ids(std::size(Vb::defaultButtons) + 1, Vb::defaultButtons[0].value);
        case OptionGroup::Option_Default:
            return ids(std::size(Vb::defaultArguments));
        case OptionGroup::Option_Norm:
            return ids(int(std::size(Vb::comparedConstants)));
        }
        return {};
    }

    // The notes keeper that the window holds beside its controls, for the sequences.
    NotesKeeper &notesKeeper()
    {
        return m_notesKeeper;
    }

    // What the tests look at besides the interface.
    const QStringList &log() const
    {
        return m_log;
    }
    void clearLog()
    {
        m_log.clear();
    }
    QStringList titleList() const
    {
        return m_titleList;
    }
    QStringList enterItems() const
    {
        return m_enterItems;
    }
    int tab() const
    {
        return m_tab;
    }
    int preview() const
    {
        return m_preview;
    }
    bool bedinungEnabled() const
    {
        return m_condition.comparedValue;
    }
    bool conditionEnabled() const
    {
        return m_condition.groups;
    }

    // One line per remembered value, so that a failed comparison names the control.
    QStringList state() const
    {
        return controlState(*this) << QStringLiteral("preview=%1").arg(m_preview)
                                   << QStringLiteral("tab=%1").arg(m_tab)
                                   << QStringLiteral("titles=[%1]").arg(m_titleList.join(u'|'))
                                   << QStringLiteral("notes=[%1]").arg(m_notes);
    }

private:
    void place(OptionGroup group, const std::optional<int> &index)
    {
        m_options[group] = index;
    }
    void place(OptionGroup, bool stringCode)
    {
        m_menu[MenuItem::MsgBox_Codelaenge0] = stringCode;
    }
    void place(CheckBox box, int value)
    {
        m_checks[box] = value;
    }
    void place(TextField field, const QString &text)
    {
        m_texts[field] = text;
    }
    void place(DropDownList, int position)
    {
        m_enterPosition = position;
    }

    void optionReaction(OptionGroup group, int index)
    {
        m_log << QStringLiteral("%1 reaction %2").arg(ControlReactions::nameOf(group)).arg(index);
        if (group == OptionGroup::Option_MsgBox) {
            // The code form pair: the menu item follows, the pair's reaction saves and regenerates,
            // and the option regenerates once more.
            m_menu[MenuItem::MsgBox_Codelaenge0] = index == 0;
            m_menu[MenuItem::MsgBox_Codelaenge1] = index == 1;
            selectOption(group, index);
            ControlReactions::finish(m_store, *this, group, index);
            regenerate();
        } else if (group == OptionGroup::Option_Button) {
            runButtonReaction(index);
        } else {
            if (group == OptionGroup::Option_Norm)
                m_condition = Enabling::condition(*this);
            ControlReactions::finish(m_store, *this, group, index);
        }
    }

    void checkReaction(CheckBox box, int value)
    {
        if (box == CheckBox::Check_IfThen)
            runIfThenReaction();
        ControlReactions::finish(m_store, *this, box, value);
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
    Enabling::Condition m_condition; // the If... Then tab's enabling, as the window's page sets it
    QStringList m_log;
    NotesKeeper m_notesKeeper;
};
