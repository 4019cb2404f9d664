#include "ui/window/ControlTables.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <algorithm>

namespace {

// The form cannot give a name brackets, so a member "Option_Symbol(16)" stands in it as
// "Option_Symbol_16_". Gives every such object its proper name.
void nameMembers(const QList<QObject *> &objects)
{
    for (QObject *object : objects) {
        const QString name = object->objectName();
        if (!name.endsWith(u'_'))
            continue;
        const qsizetype open = name.size() > 2 ? name.lastIndexOf(u'_', name.size() - 2) : -1;
        if (open <= 0)
            continue;
        const QString index = name.mid(open + 1, name.size() - open - 2);
        if (!index.isEmpty() && std::all_of(index.begin(), index.end(), [](QChar c) { return c.isDigit(); }))
            object->setObjectName(name.left(open) + u'(' + index + u')');
    }
}

// The index of a member named "Name(index)".
int indexOf(const QObject *member)
{
    const QString name = member->objectName();
    const qsizetype open = name.lastIndexOf(u'(');
    return name.mid(open + 1, name.size() - open - 2).toInt();
}

// A control of the list of controls that the form lacks would be set and read by every sequence;
// the window stops at once instead, naming it.
template <typename T> T *needed(QWidget *window, Control control)
{
    const QString name = ControlReactions::nameOf(control);
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("Das Fenster hat kein Steuerelement %s.", qPrintable(name));
    return found;
}

} // namespace

ControlTables::ControlTables(Ui::MainWindow &ui)
    : m_ui(ui)
{
    QWidget *window = ui.centralwidget->window();
    nameMembers(window->findChildren<QObject *>());

    for (int i = 0; i < optionGroupCount; ++i) {
        QButtonGroup *group = needed<QButtonGroup>(window, OptionGroup(i));
        for (QAbstractButton *member : group->buttons())
            group->setId(member, indexOf(member));
        m_groups[size_t(i)] = group;
    }
    for (int i = 0; i < checkBoxCount; ++i)
        m_checkBoxes[size_t(i)] = needed<QCheckBox>(window, CheckBox(i));
    for (int i = 0; i < textFieldCount; ++i)
        m_lineEdits[size_t(i)] = window->findChild<QLineEdit *>(ControlReactions::nameOf(TextField(i)));

    for (PictureBox *picture : window->findChildren<PictureBox *>()) {
        if (picture->objectName().startsWith(QLatin1String("PictureLogo(")))
            m_pictureLogos.emplace_back(indexOf(picture), picture);
    }
    m_results = {ui.txt_Ergebnis_0_, ui.txt_Ergebnis_1_};
    m_codeForm = {ui.MsgBox_Codelaenge_0_, ui.MsgBox_Codelaenge_1_};
    m_internetTo = {ui.InternetTo_0_, ui.InternetTo_1_};
    m_labelHilfe = {ui.LabelHilfe_0_, ui.LabelHilfe_1_};

    // The separator of the menu "Extras" is a control of its own.
    for (QAction *action : ui.Menü->actions()) {
        if (action->isSeparator())
            action->setObjectName(QStringLiteral("strich"));
    }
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
