/*
 * The program's main window builds the fixed-size form and connects every option, check box, text
 * field, button and menu item to a reaction. Load and unload work goes to Lifecycle, together with
 * the shared settings store m_store. Most reactions write their value to m_store and then call
 * regenerate, which snapshots the controls, builds the code and writes it into each result box.
 * cmd_Test runs the same build and also shows a test dialog. Closing runs the shut-down once; when
 * the notes cannot be saved, it asks the user or, for an unattended close, logs the failure.
 */
#include "MainWindow.h"

#include "ControlTables.h"
#include "CopyCommand.h"
#include "DigitFilter.h"
#include "InfoActions.h"
#include "SaveProblemBoxes.h"
#include "TextBoxBreaks.h"
#include "VbDialogs.h"
#include "WindowLook.h"
#include "gen/Generator.h"
#include "gen/LiveTest.h"
#include "store/Lifecycle.h"
#include "store/StoreLog.h"
#include "store/StoreNotice.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// The client area below the menu bar, 7470 x 7620 twips.
constexpr QSize clientSize(498, 508);

} // namespace

MainWindow::MainWindow(std::unique_ptr<VbDialogs> dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_dialogs(std::move(dialogs))
{
    // The pictures are requested as a future before the form is built and handed to apply once the
    // controls exist, so their drawing can overlap setupUi.
    std::future<WindowLook::DrawnPictures> pictures = WindowLook::drawPictures(devicePixelRatioF());
    m_ui->setupUi(this);
    // ControlTables reads its controls from the form, so it can only be made after setupUi.
    m_tables = std::make_unique<ControlTables>(*m_ui);
    WindowLook::apply(*m_ui, *this, std::move(pictures));

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    // The height adds the menu bar's height, so the area below the bar keeps the 498 x 508 client
    // size.
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    // Centring comes after the size is fixed, because it places the window's current size in the
    // screen's free area.
    centreOnScreen();

    m_ui->Text_Titel->setCompleter(nullptr); // the box offers its list, it does not complete what is typed
    // One filter, owned by the window, serves all three number boxes.
    m_digitFilter = new DigitFilter(this);
    for (QLineEdit *box : {m_ui->txt_XPos, m_ui->txt_YPos, m_ui->txt_Context})
        box->installEventFilter(m_digitFilter);

    // Every connection exists before Lifecycle::startUp runs below, so any value it puts into a
    // control passes through the same reaction as a user's change.
    wireOptionGroups();
    wireCheckBoxes();
    wireTexts();
    wireCommands();
    wireMenus();

    // What will not be saved in this run is told once the window is up.
    StoreNotice::setHandler([window = QPointer<MainWindow>(this)](const QString &text) {
        // The handler may be called after the window is gone, so it checks the guarded pointer.
        // The zero-time timer is tied to the window, and it shows the box from the event loop
        // instead of inside the store's call.
        if (window)
            QTimer::singleShot(0, window, [window, text] { SaveProblemBoxes::showNotice(window, text); });
    });

    // The window's load reaction.
    Lifecycle::startUp(m_store, *this);
}

MainWindow::~MainWindow()
{
    // Clears the handler so the store no longer calls a lambda tied to this window.
    StoreNotice::setHandler({});
}

void MainWindow::centreOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void MainWindow::closeUnattended()
{
    // The mark makes closeEvent log a save failure instead of asking the user.
    m_unattended = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The unload reaction runs once, however often the window is asked to close, unless the user
    // keeps the window open because the notes could not be saved.
    if (m_shutDownDone) {
        event->accept();
        return;
    }
    bool saved = Lifecycle::shutDown(m_store, *this);
    // Each turn reads a fresh reason. Retry saves again and asks again if that fails. Cancel
    // ignores the event and leaves m_shutDownDone false, so the next close runs the whole
    // shut-down again. QuitWithoutSaving ends the loop. An unattended close logs the reason once
    // and closes without saving.
    while (!saved) {
        const QString reason = notesKeeper().failure();
        if (m_unattended) {
            qCCritical(lcNotes).noquote()
                << tr("Die Notizen konnten nicht gespeichert werden: %1.").arg(reason);
            break;
        }
        switch (SaveProblemBoxes::askOnClose(this, reason)) {
        case SaveProblemBoxes::CloseAnswer::Retry:
            saved = notesKeeper().save(*this);
            break;
        case SaveProblemBoxes::CloseAnswer::Cancel:
            event->ignore();
            return;
        case SaveProblemBoxes::CloseAnswer::QuitWithoutSaving:
            saved = true;
            break;
        }
    }
    m_shutDownDone = true;
    event->accept();
}

// ---- Wiring ----------------------------------------------------------------------------------

void MainWindow::wireOptionGroups()
{
    // A group reacts when one of its members becomes selected, by a click or by the program.
    for (const OptionGroup group : ControlTables::allOptionGroups) {
        for (const OptionMember &member : m_tables->members(group)) {
            const int index = member.index;
            // toggled fires for the member that loses its mark as well as the one that gets it;
            // only the second runs the group's reaction, so one change reacts once.
            connect(member.button, &QRadioButton::toggled, this, [this, group, index](bool selected) {
                if (selected)
                    optionReaction(group, index);
            });
        }
    }
    for (const auto &[index, picture] : m_tables->pictureLogos()) {
        const int symbol = index;
        // A click on a symbol picture selects the matching symbol option, and that option's
        // toggled signal then runs the symbol reaction.
        connect(picture, &PictureBox::clicked, this,
            [this, symbol] { selectOption(OptionGroup::Option_Symbol, symbol); });
    }
}

void MainWindow::wireCheckBoxes()
{
    const CheckBox boxes[] = {CheckBox::Check_Memory, CheckBox::Check_VBCodeListe,
        CheckBox::Check_vbMsgBoxRight, CheckBox::Check_RightToLeft, CheckBox::Check_Komplett,
        CheckBox::Check_Title, CheckBox::Check_IfThen, CheckBox::Check_Help};
    for (const CheckBox box : boxes) {
        QCheckBox *widget = m_tables->checkBox(box);
        // The widget is captured so the handler can drop the three-state mode without a lookup.
        connect(widget, &QCheckBox::stateChanged, this, [this, box, widget](int state) {
            // A greyed value set by the program does not make the box three-state for the user.
            if (state != Qt::PartiallyChecked)
                widget->setTristate(false);
            checkReaction(box);
        });
    }
}

void MainWindow::wireTexts()
{
    connect(
        m_ui->Text_Titel, &QComboBox::editTextChanged, this, [this] { textReaction(TextField::Text_Titel); });
    connect(m_ui->Text_MSGBOX, &QPlainTextEdit::textChanged, this,
        [this] { textReaction(TextField::Text_MSGBOX); });
    const TextField lineFields[] = {TextField::txt_Dim, TextField::txt_Context, TextField::txt_Helpfile,
        TextField::Text_Vorgabe, TextField::Text_Bedinung, TextField::txt_XPos, TextField::txt_YPos};
    for (const TextField field : lineFields) {
        connect(
            m_tables->lineEdit(field), &QLineEdit::textChanged, this, [this, field] { textReaction(field); });
    }
    // The Enter choice stores nothing here; it only rebuilds the code.
    connect(m_ui->Combo_Enter, &QComboBox::currentIndexChanged, this, [this] { regenerate(); });
    // The generated code depends on the tab shown, so a tab change rebuilds it after loading that
    // tab's pictures.
    connect(m_ui->SSTab, &QTabWidget::currentChanged, this, [this](int tab) {
        WindowLook::loadPagePictures(*m_ui, tab, *this);
        regenerate();
    });
}

void MainWindow::wireCommands()
{
    // A build with the test flag set, which also shows the built dialog.
    connect(m_ui->cmd_Test, &QPushButton::clicked, this, [this] { SetzeMSGBOX(true); });
    connect(m_ui->cmd_Copy, &QPushButton::clicked, this, [this] {
        // The copy command gets the code as it stands in the first result box, along with the
        // current time and the system locale.
        runCopyCommand(
            {m_store, *this, *m_dialogs, this}, codeText(), QDateTime::currentDateTime(), QLocale::system());
    });
    connect(m_ui->cmd_Ende, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->cmd_Löschen, &QPushButton::clicked, this, [this] { setNotes(QString()); });
    connect(m_ui->cmd_HelpFile, &QPushButton::clicked, this,
        [this] { m_dialogs->msgBox(this, helpArgumentNote()); });
    connect(m_ui->Logo, &PictureBox::clicked, this, [this] { showAboutWindow(this); });
}

void MainWindow::wireMenus()
{
    // A checkable action toggles its own mark before it reports the click; the reactions decide
    // the mark themselves, so that toggle is taken back first.
    const auto onClick = [this](QAction *action, auto reaction) {
        connect(action, &QAction::triggered, this, [action, reaction](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);
            reaction();
        });
    };
    onClick(m_ui->Menü_Setup, [this] { Lifecycle::toggleRemember(m_store, *this); });
    onClick(m_ui->Menü_Reset, [this] { Lifecycle::reset(m_store, *this); });
    onClick(m_ui->NoMsgbox_Zwischenablage, [this] { Lifecycle::toggleNoCopyNotice(m_store, *this); });
    onClick(m_ui->Copyright, [this] { showAboutWindow(this); });
    // Both menu tables are read at indices 0 and 1.
    for (int index = 0; index < 2; ++index) {
        onClick(m_tables->codeForm()[index], [this, index] { codeFormReaction(index); });
        onClick(m_tables->internetTo()[index], [index] { openMakerPage(index); });
    }
}

// ---- Reactions -------------------------------------------------------------------------------

void MainWindow::optionReaction(OptionGroup group, int index)
{
    // Symbol and Standartfläche store the index and rebuild. InputBoxBedingung only stores it.
    // Default stores it after its reaction has already rebuilt.
    switch (group) {
    case OptionGroup::Option_MsgBox:
        codeFormReaction(index);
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
        defaultKindReaction(index);
        break;
    case OptionGroup::Option_InputBoxBedingung:
        m_store.writeIndex(SettingKey::Option_InputBoxBedingung, index);
        break;
    case OptionGroup::Option_Norm:
        normReaction(index);
        break;
    }
}

void MainWindow::checkReaction(CheckBox box)
{
    // One value is read for every box; the title, If-Then and help reactions read their own boxes
    // again themselves.
    const int value = check(box);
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
        titleSwitchReaction();
        break;
    case CheckBox::Check_IfThen:
        runIfThenReaction();
        break;
    case CheckBox::Check_Help:
        helpFieldsReaction();
        break;
    }
}

void MainWindow::textReaction(TextField field)
{
    // txt_Dim only loses its blanks and does not rebuild the code; every text field not named here
    // rebuilds it.
    switch (field) {
    case TextField::txt_Dim:
        removeBlanksFromName();
        break;
    case TextField::Text_Bedinung:
        break; // read when the code is built, saved at shut-down
    default:
        regenerate();
        break;
    }
}

void MainWindow::codeFormReaction(int index)
{
    // Clearing both marks and then setting one makes the two menu items act as a pair with exactly
    // one marked.
    for (QAction *item : m_tables->codeForm())
        item->setChecked(false);
    m_tables->codeForm()[index]->setChecked(true);
    // Selecting the partner option runs its reaction, which comes back here once; the second
    // time the option is already selected and nothing further is raised.
    selectOption(OptionGroup::Option_MsgBox, index);
    m_store.writeIndex(SettingKey::MsgBox_Codelaenge, index);
    regenerate();
}

void MainWindow::runButtonReaction(int index)
{
    m_store.writeIndex(SettingKey::Button, index);
    // The preview picture follows the chosen button set before the code is rebuilt.
    m_ui->Picture_SymbolSOLL->setPixmap(m_preview.picture(index, *this));
    regenerate();
}

void MainWindow::runIfThenReaction()
{
    const bool on = check(CheckBox::Check_IfThen) != 0;
    m_ui->txt_Dim->setEnabled(on);
    // The operator group has one member fewer than the value group; its missing seventh member
    // is simply passed over.
    for (int i = 0; i < int(m_tables->members(OptionGroup::Option_Norm).size()); ++i) {
        if (QRadioButton *operatorOption = m_tables->member(OptionGroup::Option_InputBoxBedingung, i))
            operatorOption->setEnabled(on);
        if (QRadioButton *valueOption = m_tables->member(OptionGroup::Option_Norm, i))
            valueOption->setEnabled(on);
    }
    if (on) {
        // The condition box reopens only when the seventh value option, index 6, is the chosen
        // one, the same rule normReaction keeps.
        if (m_tables->member(OptionGroup::Option_Norm, 6)->isChecked()) {
            m_ui->Text_Bedinung->setEnabled(true);
            WindowLook::setBackground(m_ui->Text_Bedinung, WindowLook::white());
        }
        m_ui->Check_Komplett->setEnabled(true);
        WindowLook::setBackground(m_ui->txt_Dim, WindowLook::white());
    } else {
        m_ui->Text_Bedinung->setEnabled(false);
        // setBackground sets every colour group, so a closed box must be given the window colour
        // explicitly to look closed.
        WindowLook::setBackground(m_ui->Text_Bedinung, palette().color(QPalette::Window));
        m_ui->Check_Komplett->setEnabled(false);
        WindowLook::setBackground(m_ui->txt_Dim, palette().color(QPalette::Window));
    }
}

void MainWindow::normReaction(int index)
{
    // Index 6 is the option whose condition is typed into Text_Bedinung.
    const bool own = index == 6;
    m_ui->Text_Bedinung->setEnabled(own);
    WindowLook::setBackground(
        m_ui->Text_Bedinung, own ? WindowLook::white() : palette().color(QPalette::Window));
    m_store.writeIndex(SettingKey::Option_Norm, index);
}

void MainWindow::titleSwitchReaction()
{
    // A checked title box means the title is left out, so the title field closes.
    const bool omitted = check(CheckBox::Check_Title) != 0;
    m_ui->Text_Titel->setEnabled(!omitted);
    WindowLook::setBackground(
        m_ui->Text_Titel, omitted ? palette().color(QPalette::Window) : WindowLook::white());
    regenerate();
}

void MainWindow::helpFieldsReaction()
{
    const int value = check(CheckBox::Check_Help);
    const bool on = value != 0;
    // Hiding keeps what was typed into the two fields.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->txt_Helpfile),
             static_cast<QWidget *>(m_ui->txt_Context), static_cast<QWidget *>(m_tables->labelHilfe()[0]),
             static_cast<QWidget *>(m_tables->labelHilfe()[1]), static_cast<QWidget *>(m_ui->cmd_HelpFile)})
        widget->setVisible(on);
    // The raw check value is stored, not just on or off.
    m_store.writeCheck(SettingKey::HelpButton, value);
    regenerate();
}

void MainWindow::defaultKindReaction(int index)
{
    const bool typed = index == 2; // "Handwert": the default value is typed into Text_Vorgabe
    m_ui->Text_Vorgabe->setEnabled(typed);
    WindowLook::setBackground(m_ui->Text_Vorgabe, typed ? WindowLook::white() : WindowLook::lightGrey());
    regenerate();
    // The index is stored after the rebuild.
    m_store.writeIndex(SettingKey::Option_Default, index);
}

void MainWindow::removeBlanksFromName()
{
    QLineEdit *name = m_ui->txt_Dim;
    const QString typed = name->text();
    if (!typed.contains(QLatin1Char(' ')))
        return;
    // Setting the shortened text raises this reaction again; it finds no blank and stops.
    const int caret = name->cursorPosition();
    // Example: "a b c" with the caret after "a b" (position 3) has one blank before it, so the
    // text becomes "abc" with the caret at 2, still after the "b".
    const int blanksBeforeCaret = int(typed.left(caret).count(QLatin1Char(' ')));
    name->setText(QString(typed).remove(QLatin1Char(' ')));
    name->setCursorPosition(caret - blanksBeforeCaret);
}

// ---- Code generation -------------------------------------------------------------------------

void MainWindow::SetzeMSGBOX(bool MSGBOX_Mel)
{
    // All controls are read into one snapshot first, so the build, the test call and the result
    // all see the same values.
    const BoxSettings settings = snapshot();
    const GeneratedCode generated = generateCode(settings);
    if (generated.txt_Dim != settings.txt_Dim)
        m_ui->txt_Dim->setText(generated.txt_Dim); // its reaction removes blanks and starts no run

    // With no code, the result boxes keep their old text; only a test press tells the user, while
    // a silent rebuild says nothing.
    if (!generated.code) {
        if (MSGBOX_Mel)
            m_dialogs->msgBox(this, wrongTabCall());
        return;
    }

    // An error from building the test call is held back and shown after the code is written, so
    // the result boxes are current when the error box appears.
    std::optional<VbError> pending;
    if (MSGBOX_Mel) {
        // The answer to the test dialog is of no interest; the code stays as it was built.
        if (settings.SSTab == 1) {
            const auto call = inputBoxTestCall(settings, QDateTime::currentDateTime(), QLocale::system());
            if (const auto *error = std::get_if<VbError>(&call))
                pending = *error;
            else
                m_dialogs->inputBox(this, std::get<InputBoxCall>(call));
        } else {
            const auto call = msgBoxTestCall(settings);
            if (const auto *error = std::get_if<VbError>(&call))
                pending = *error;
            else
                m_dialogs->msgBox(this, std::get<MsgBoxCall>(call));
        }
    }

    writeResult(*generated.code);
    if (pending)
        m_dialogs->msgBox(this, errorBoxCall(*pending));
}

void MainWindow::writeResult(const QString &code)
{
    // The text is converted to the widget form once; each box is compared in the program's form.
    const QString shown = TextBoxBreaks::toWidget(code);
    for (QPlainTextEdit *result : m_tables->results()) {
        // Writing the same text again would only lose the user's selection in the box.
        if (TextBoxBreaks::fromWidget(result) != code)
            result->setPlainText(shown);
    }
}

QString MainWindow::codeText() const
{
    // Only the first result box is read; writeResult keeps all the boxes alike.
    return TextBoxBreaks::fromWidget(m_tables->results()[0]);
}

void MainWindow::regenerate()
{
    SetzeMSGBOX(false);
}

void MainWindow::focusTitle()
{
    m_ui->Text_Titel->setFocus();
}
