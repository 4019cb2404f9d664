// The main window as the sequences and the generator see it: the WindowControls operations and
// the BoxSettings snapshot, each on the real widgets.

#include "form/FormSteps.h"
#include "form/TitleHistory.h"
#include "ui/widgets/DigitValidator.h"
#include "ui/widgets/TextBoxBreaks.h"
#include "ui/window/ControlTables.h"
#include "ui/window/MainWindow.h"
#include "ui_MainWindow.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace {

// Maps a tri-state check to the 0, 1 and 2 that setCheck accepts, so check() after setCheck(box,
// v) returns v for each accepted v. The return after the switch is reached only for a state
// outside the three enumerators.
int vbCheckValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

} // namespace

BoxSettings MainWindow::snapshot() const
{
    return FormSteps::snapshot(*this);
}

bool MainWindow::selectOption(OptionGroup group, int index)
{
    // QButtonGroup::button looks the member up by the id it was added with, not by its position.
    // An unknown id gives null, leaves the selection as it was and returns false.
    QAbstractButton *member = m_tables->group(group)->button(index);
    if (!member)
        return false;
    member->setChecked(true); // raises the group's reaction only when the member was not selected
    return true;
}

std::optional<int> MainWindow::selectedOption(OptionGroup group) const
{
    // checkedId() is -1 while no member is checked; that case becomes nullopt.
    const int index = m_tables->group(group)->checkedId();
    return index == -1 ? std::nullopt : std::optional<int>(index);
}

bool MainWindow::setCheck(CheckBox box, int value)
{
    QCheckBox *widget = m_tables->checkBox(box);
    // Only 0, 1 and 2 are accepted; any other value leaves the box untouched and returns false.
    // Unlike setText, this does not force a reaction when the state is already the one asked for.
    switch (value) {
    case 0:
        widget->setCheckState(Qt::Unchecked);
        return true;
    case 1:
        widget->setCheckState(Qt::Checked);
        return true;
    case 2:
        widget->setCheckState(Qt::PartiallyChecked);
        return true;
    default:
        return false;
    }
}

int MainWindow::check(CheckBox box) const
{
    return vbCheckValue(m_tables->checkBox(box)->checkState());
}

void MainWindow::setText(TextField field, const QString &text)
{
    // Setting a text always raises the box's change reaction, also when the text stays the same.
    switch (field) {
    // When the title box already holds the text, the reaction is called directly instead of
    // relying on the widget to signal an unchanged text.
    case TextField::Text_Titel:
        if (m_ui->Text_Titel->currentText() == text)
            textReaction(field);
        else
            m_ui->Text_Titel->setEditText(text);
        return;
    case TextField::Text_MSGBOX:
        // The prompt box is compared in the program's form of its text; TextBoxBreaks converts
        // line breaks between that form and the widget's, in both directions.
        if (TextBoxBreaks::fromWidget(m_ui->Text_MSGBOX) == text)
            textReaction(field);
        else
            m_ui->Text_MSGBOX->setPlainText(TextBoxBreaks::toWidget(text));
        return;
    default:
        break;
    }
    // Every other field is a line edit found through the control tables.
    QLineEdit *box = m_tables->lineEdit(field);
    if (box->text() == text)
        textReaction(field);
    else
        DigitValidator::setProgramText(box, text); // the digit filter does not filter the program
}

QString MainWindow::text(TextField field) const
{
    switch (field) {
    case TextField::Text_Titel:
        return m_ui->Text_Titel->currentText();
    case TextField::Text_MSGBOX:
        return TextBoxBreaks::fromWidget(m_ui->Text_MSGBOX);
    default:
        return m_tables->lineEdit(field)->text();
    }
}

void MainWindow::setMenuChecked(MenuItem item, bool checked)
{
    m_tables->menuItem(item)->setChecked(checked);
}

bool MainWindow::menuChecked(MenuItem item) const
{
    return m_tables->menuItem(item)->isChecked();
}

void MainWindow::addEnterItem(const QString &line)
{
    // Adding a line selects nothing: a combo box would select its first line by itself.
    QComboBox *combo = m_ui->Combo_Enter;
    // Signals are blocked, so addItem's change of the current index raises no Combo_Enter
    // reaction. The earlier index, -1 when there was none, is put back.
    const QSignalBlocker blocker(combo);
    const int selected = combo->currentIndex();
    combo->addItem(line);
    combo->setCurrentIndex(selected);
}

bool MainWindow::selectEnterPosition(int position)
{
    QComboBox *combo = m_ui->Combo_Enter;
    // A position outside 0 to count-1 is refused with false, so -1 cannot be used to clear the
    // selection.
    if (position < 0 || position >= combo->count())
        return false;
    if (combo->currentIndex() == position)
        enterReaction(); // the list's reaction runs on every selection
    else
        combo->setCurrentIndex(position);
    return true;
}

int MainWindow::enterPosition() const
{
    return m_ui->Combo_Enter->currentIndex();
}

void MainWindow::clearTitleList()
{
    QComboBox *combo = m_ui->Text_Titel;
    // With signals blocked, clearing reaches no text reaction. The typed title is kept and
    // restored because clearing an editable combo box also empties its edit text.
    const QSignalBlocker blocker(combo);
    const QString kept = combo->currentText();
    combo->clear();
    combo->setEditText(kept);
}

void MainWindow::addTitleListItem(const QString &title)
{
    QComboBox *combo = m_ui->Text_Titel;
    const QSignalBlocker blocker(combo);
    const QString kept = combo->currentText();
    // The new title goes before the first item that TitleHistory::listedBefore says it precedes,
    // or at the end when there is none. The list stays in that order as long as every entry comes
    // through here; duplicates are not checked.
    int position = 0;
    while (position < combo->count() && !TitleHistory::listedBefore(title, combo->itemText(position)))
        ++position;
    combo->insertItem(position, title);
    // Inserting can make the new item current and replace the edit text, so the selection is
    // cleared and the typed text restored.
    combo->setCurrentIndex(-1);
    combo->setEditText(kept);
}

void MainWindow::setNotes(const QString &text)
{
    m_ui->Liste_Lager->setNotes(text);
}

QString MainWindow::notes() const
{
    return m_ui->Liste_Lager->notes();
}

void MainWindow::appendNotes(const QString &text)
{
    m_ui->Liste_Lager->appendNotes(text);
}

void MainWindow::setNotesReadOnly(bool readOnly)
{
    // The delete button follows the list, so read-only notes cannot be deleted through it.
    m_ui->Liste_Lager->setReadOnly(readOnly);
    m_ui->cmd_Löschen->setEnabled(!readOnly);
}

void MainWindow::selectTab(int index)
{
    m_ui->SSTab->setCurrentIndex(index);
}

int MainWindow::currentTab() const
{
    return m_ui->SSTab->currentIndex();
}
