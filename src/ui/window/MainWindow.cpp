#include "ui/window/MainWindow.h"

#include "form/ControlReactions.h"
#include "form/Lifecycle.h"
#include "gen/BoxTexts.h"
#include "gen/CodeFaults.h"
#include "gen/Generator.h"
#include "gen/LiveTest.h"
#include "gen/VbConstants.h"
#include "store/NotesFile.h"
#include "store/StoreLog.h"
#include "store/StoreNotice.h"
#include "ui/about/InfoActions.h"
#include "ui/dialogs/SaveProblemBoxes.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/dialogs/WindowQuestions.h"
#include "ui/widgets/AfterFirstFrame.h"
#include "ui/widgets/ChangedText.h"
#include "ui/widgets/ComboBoxAccessible.h"
#include "ui/widgets/DigitFilter.h"
#include "ui/widgets/DigitValidator.h"
#include "ui/widgets/FramePlacement.h"
#include "ui/widgets/GroupTabStop.h"
#include "ui/widgets/OneLineBox.h"
#include "ui/widgets/ShortcutKeeper.h"
#include "ui/widgets/TextBoxBreaks.h"
#include "ui/widgets/UndoableEdit.h"
#include "ui/widgets/VisualTabOrder.h"
#include "ui/window/ControlTables.h"
#include "ui/window/CopyCommand.h"
#include "ui/window/FormPages.h"
#include "ui/window/InputWarnings.h"
#include "ui/window/ReadBackCommand.h"
#include "ui/window/WindowFit.h"
#include "ui/window/WindowLook.h"
#include "ui/window/WindowMemory.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// Unticked, the switch says what the next close does with the notes and where they are then.
void explainNotesRemoval(QCheckBox &keepNotes)
{
    const QString notes = QDir::toNativeSeparators(NotesFile::path());
    keepNotes.setToolTip(keepNotes.checkState() != Qt::Unchecked || notes.isEmpty()
            ? QString()
            : MainWindow::tr("Beim nächsten Beenden werden die Notizen entfernt:\n%1 kommt in den Papierkorb "
                             "und lässt sich von dort wiederherstellen.")
                  .arg(notes));
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<VbDialogs> dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_dialogs(std::move(dialogs))
{
    // Before any control exists: a screen reader that is running asks for the controls' interfaces
    // as soon as they are made, and each keeps the first it is given.
    ComboBoxAccessible::install();
    std::future<WindowLook::DrawnPictures> pictures = WindowLook::drawPictures(devicePixelRatioF());
    m_ui->setupUi(this);
    m_tables = std::make_unique<ControlTables>(*m_ui);
    m_pages = std::make_unique<FormPages>(*m_ui, *m_tables);
    WindowLook::apply(*m_ui, *this, std::move(pictures));

    WindowFit::arrange(*m_ui, *this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);
    m_memory = new WindowMemory(*this);

    m_ui->Text_Titel->setCompleter(nullptr); // the box offers its list, it does not complete what is typed
    m_digitFilter = new DigitFilter(this);
    for (QLineEdit *box : {m_ui->txt_XPos, m_ui->txt_YPos, m_ui->txt_Context}) {
        box->installEventFilter(m_digitFilter);
        DigitValidator::attach(box);
    }

    wireOptionGroups();
    wireCheckBoxes();
    wireTexts();
    wireCommands();
    wireMenus();
    m_warnings = new InputWarnings({m_ui->txt_Dim, m_ui->Text_MSGBOX, m_ui->Text_Titel->lineEdit(),
                                       m_ui->Text_Vorgabe, m_ui->Text_Bedinung, m_ui->txt_Helpfile},
        this);
    const std::pair<QLineEdit *, int> oneLineBoxes[] = {{m_ui->Text_Titel->lineEdit(), BoxTexts::titleLimit},
        {m_ui->Text_Vorgabe, BoxTexts::defaultTextLimit}, {m_ui->Text_Bedinung, BoxTexts::comparedValueLimit},
        {m_ui->txt_Helpfile, BoxTexts::helpFileLimit}, {m_ui->txt_Dim, 0}};
    for (const auto &[box, limit] : oneLineBoxes)
        m_warnings->watchOneLine(OneLineBox::attach(box, limit));
    m_warnings->watchResults({m_tables->results().begin(), m_tables->results().end()});
    wireKeyboard();
    // What only the keyboard and screen readers use waits for the first frame: asking a combo box
    // for its list, say, builds the list's popup, which that frame does not show.
    afterFirstFrame(*this, [this] {
        VisualTabOrder::apply(centralWidget());
        nameForScreenReaders();
    });

    // What will not be saved in this run is told once the window is up.
    StoreNotice::setHandler([window = QPointer<MainWindow>(this)](const QString &text) {
        if (window)
            QTimer::singleShot(0, window, [window, text] { SaveProblemBoxes::showNotice(window, text); });
    });

    // The window's load reaction.
    Lifecycle::startUp(m_store, *this, m_notes);
    WindowLook::loadPage(*m_ui, m_ui->SSTab->currentIndex(), *this);
    if (!m_memory->restore(m_store.read(SettingKey::Fenster)))
        centreOnScreen();
    explainNotesRemoval(*m_ui->Check_Memory);
    focusTitle(); // so that typing goes into the title at once, as after a reset
}

MainWindow::~MainWindow()
{
    StoreNotice::setHandler({});
}

void MainWindow::centreOnScreen()
{
    // As large as the free area allows, centred by its frame and never above or left of that
    // area, so the title bar stays in reach.
    FramePlacement::place(this, [this](const QMargins &frame) { return fittedCorner(frame); });
}

QPoint MainWindow::fittedCorner(const QMargins &frame)
{
    WindowFit::fitToScreen(*this, frame);
    return FramePlacement::centred(size().grownBy(frame), screen()->availableGeometry());
}

void MainWindow::keepPlacement()
{
    // Kept whether or not the settings are remembered: the window comes back where it was left.
    m_store.write(SettingKey::Fenster, m_memory->current());
}

void MainWindow::placeByDefault()
{
    setWindowState(windowState() & ~Qt::WindowMaximized);
    move(fittedCorner(FramePlacement::expectedMargins(this))); // the frame of a shown window
}

void MainWindow::closeUnattended()
{
    m_unattended = true;
    close();
}

void MainWindow::saveUnattended()
{
    const Outcome saved = Lifecycle::shutDown(m_store, *this, m_notes);
    keepPlacement();
    if (!saved) {
        qCCritical(lcNotes).noquote()
            << tr("Die Notizen konnten nicht gespeichert werden: %1.").arg(saved.reason());
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The unload reaction runs once, however often the window is asked to close, unless the user
    // keeps the window open because the notes could not be saved.
    if (m_shutDownDone) {
        event->accept();
        return;
    }
    Outcome saved = Lifecycle::shutDown(m_store, *this, m_notes);
    keepPlacement();
    while (!saved) {
        const QString reason = saved.reason();
        if (m_unattended) {
            qCCritical(lcNotes).noquote()
                << tr("Die Notizen konnten nicht gespeichert werden: %1.").arg(reason);
            break;
        }
        switch (SaveProblemBoxes::askOnClose(this, reason)) {
        case SaveProblemBoxes::CloseAnswer::Retry:
            saved = m_notes.save(*this);
            break;
        case SaveProblemBoxes::CloseAnswer::Cancel:
            // A signal that ends the program while the question is open closes the question too:
            // no one answered, so the failure goes to standard error as for any unattended end.
            if (m_unattended)
                continue;
            event->ignore();
            return;
        case SaveProblemBoxes::CloseAnswer::QuitWithoutSaving:
            saved = Outcome::done(); // nothing is left to save once the user gives the notes up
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
    for (int i = 0; i < optionGroupCount; ++i) {
        connect(m_tables->group(OptionGroup(i)), &QButtonGroup::idToggled, this,
            [this, group = OptionGroup(i)](int index, bool selected) {
                if (selected)
                    optionReaction(group, index);
            });
    }
    for (const auto &[index, picture] : m_tables->pictureLogos()) {
        const int symbol = index;
        connect(picture, &PictureBox::clicked, this,
            [this, symbol] { selectOption(OptionGroup::Option_Symbol, symbol); });
    }
}

void MainWindow::wireCheckBoxes()
{
    for (const ControlReaction &row : ControlReactions::table()) {
        const auto *box = std::get_if<CheckBox>(&row.control);
        if (!box)
            continue;
        QCheckBox *widget = m_tables->checkBox(*box);
        connect(widget, &QCheckBox::stateChanged, this, [this, control = *box, widget](int state) {
            // A greyed value set by the program does not make the box three-state for the user.
            if (state != Qt::PartiallyChecked)
                widget->setTristate(false);
            checkReaction(control);
        });
    }
}

void MainWindow::wireTexts()
{
    connect(
        m_ui->Text_Titel, &QComboBox::editTextChanged, this, [this] { textReaction(TextField::Text_Titel); });
    connect(m_ui->Text_MSGBOX, &QPlainTextEdit::textChanged, this,
        [this] { textReaction(TextField::Text_MSGBOX); });
    for (const ControlReaction &row : ControlReactions::table()) {
        const auto *field = std::get_if<TextField>(&row.control);
        if (QLineEdit *box = field ? m_tables->lineEdit(*field) : nullptr)
            connect(box, &QLineEdit::textChanged, this, [this, control = *field] { textReaction(control); });
    }
    connect(m_ui->Combo_Enter, &QComboBox::currentIndexChanged, this, [this] { enterReaction(); });
    connect(m_ui->SSTab, &QTabWidget::currentChanged, this, [this](int tab) {
        WindowLook::loadPage(*m_ui, tab, *this);
        regenerate();
    });
}

void MainWindow::wireCommands()
{
    connect(m_ui->cmd_Test, &QPushButton::clicked, this, [this] { SetzeMSGBOX(true); });
    connect(m_ui->cmd_Copy, &QPushButton::clicked, this, [this] {
        runCopyCommand({m_store, *this, *m_dialogs, this, &m_notes}, codeText(), QDateTime::currentDateTime(),
            QLocale::system());
    });
    connect(m_ui->cmd_Ende, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->cmd_Löschen, &QPushButton::clicked, this, [this] {
        m_ui->Liste_Lager->fill();
        UndoableEdit::clear(m_ui->Liste_Lager);
        m_ui->Liste_Lager->setFocus(); // so that Ctrl+Z takes the clearing back at once
    });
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
    onClick(m_ui->Menü_Reset, [this] {
        if (WindowQuestions::confirmReset(this)) {
            Lifecycle::reset(m_store, *this);
            placeByDefault();
        }
    });
    onClick(m_ui->NoMsgbox_Zwischenablage, [this] { Lifecycle::toggleNoCopyNotice(m_store, *this); });
    onClick(m_ui->Copyright, [this] { showAboutWindow(this); });
    onClick(m_ui->CodeEinlesen, [this] { runReadBackCommand(*this, *m_dialogs, this); });
    for (int index = 0; index < 2; ++index) {
        onClick(m_tables->codeForm()[index], [this, index] { codeFormReaction(index); });
        onClick(m_tables->internetTo()[index], [this, index] { openMakerPage(this, index); });
    }
}

void MainWindow::wireKeyboard()
{
    // The read-back shortcut and F10 win over the text boxes' own keys; F10 opens the menu bar. Tab
    // reaches the info picture and stops once in each option group; its reading order through the
    // controls is set after the first frame.
    const QKeySequence menuKey(Qt::Key_F10);
    new ShortcutKeeper(this, {m_ui->CodeEinlesen->shortcut(), menuKey});
    connect(new QShortcut(menuKey, this), &QShortcut::activated, this,
        [this] { menuBar()->setActiveAction(m_ui->Menü->menuAction()); });
    m_ui->Logo->setKeyboardReachable(true);
    for (int i = 0; i < optionGroupCount; ++i)
        GroupTabStop::follow(m_tables->group(OptionGroup(i)));
}

void MainWindow::nameForScreenReaders()
{
    // Every control is announced by its label; a combo box's text part and list by the box's.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (QLineEdit *edit = box->lineEdit())
            edit->setAccessibleName(box->accessibleName());
        box->view()->setAccessibleName(box->accessibleName());
    }
}

// ---- Reactions -------------------------------------------------------------------------------

// Each reaction runs the control's own step, if it has one, and ends as the table of control
// reactions says: saving at once, regenerating. Any change of the form forgets what the last test
// returned.

void MainWindow::optionReaction(OptionGroup group, int index)
{
    m_ui->lbl_Rückgabe->showWarned(QString(), {});
    switch (group) {
    case OptionGroup::Option_MsgBox:
        codeFormReaction(index);
        regenerate(); // the option regenerates once more after the pair's reaction
        return;
    case OptionGroup::Option_Button:
        runButtonReaction(index);
        return;
    case OptionGroup::Option_Default:
        m_pages->inputBox.updateEnabling(*this);
        break;
    case OptionGroup::Option_Norm:
        m_pages->condition.updateEnabling(*this);
        break;
    case OptionGroup::Option_Standartfläche:
        refreshPreview();
        break;
    default:
        break;
    }
    ControlReactions::finish(m_store, *this, group, index);
}

void MainWindow::checkReaction(CheckBox box)
{
    m_ui->lbl_Rückgabe->showWarned(QString(), {});
    switch (box) {
    case CheckBox::Check_Title:
        m_pages->head.updateEnabling(*this);
        break;
    case CheckBox::Check_IfThen:
        runIfThenReaction();
        break;
    case CheckBox::Check_Help:
        m_pages->msgBox.updateEnabling(*this);
        refreshPreview();
        break;
    case CheckBox::Check_RightToLeft:
        refreshPreview();
        break;
    case CheckBox::Check_Komplett:
    case CheckBox::Check_InputVariable:
        m_pages->condition.updateEnabling(*this);
        break;
    case CheckBox::Check_Memory:
        explainNotesRemoval(*m_ui->Check_Memory);
        break;
    default:
        break;
    }
    ControlReactions::finish(m_store, *this, box, check(box));
}

void MainWindow::textReaction(TextField field)
{
    m_ui->lbl_Rückgabe->showWarned(QString(), {});
    if (field == TextField::txt_Dim)
        removeBlanksFromName();
    ControlReactions::finish(m_store, *this, field, 0);
}

void MainWindow::enterReaction()
{
    m_ui->lbl_Rückgabe->showWarned(QString(), {});
    ControlReactions::finish(m_store, *this, DropDownList::Combo_Enter, enterPosition());
}

void MainWindow::codeFormReaction(int index)
{
    for (QAction *item : m_tables->codeForm())
        item->setChecked(false);
    m_tables->codeForm()[index]->setChecked(true);
    // Selecting the partner option runs its reaction, which comes back here once; the second
    // time the option is already selected and nothing further is raised.
    selectOption(OptionGroup::Option_MsgBox, index);
    ControlReactions::finish(m_store, *this, OptionGroup::Option_MsgBox, index);
}

void MainWindow::runButtonReaction(int index)
{
    // The preview is shown between the save and the regeneration.
    ControlReactions::saveAtOnce(m_store, OptionGroup::Option_Button, index);
    showPreview(index);
    ControlReactions::regenerate(*this, OptionGroup::Option_Button);
}

void MainWindow::showPreview(int set)
{
    ButtonSetPreview::Choice choice;
    choice.set = set;
    choice.defaultButton = m_tables->group(OptionGroup::Option_Standartfläche)->checkedId() / 256;
    choice.help = isSet(check(CheckBox::Check_Help));
    choice.rightToLeft = isSet(check(CheckBox::Check_RightToLeft));
    m_ui->Picture_SymbolSOLL->setPixmap(m_preview.picture(choice, *this));
}

void MainWindow::refreshPreview()
{
    // Only once a set has been shown: the preview stays empty until a button set is chosen.
    if (const auto set = selectedOption(OptionGroup::Option_Button);
        set && !m_ui->Picture_SymbolSOLL->pixmap().isNull())
        showPreview(*set);
}

void MainWindow::runIfThenReaction()
{
    m_pages->condition.updateEnabling(*this);
}

void MainWindow::removeBlanksFromName()
{
    QLineEdit *name = m_ui->txt_Dim;
    const QString typed = name->text();
    if (!typed.contains(QLatin1Char(' ')))
        return;
    // Setting the shortened text raises this reaction again; it finds no blank and stops.
    const int caret = name->cursorPosition();
    const int blanksBeforeCaret = int(typed.left(caret).count(QLatin1Char(' ')));
    name->setText(QString(typed).remove(QLatin1Char(' ')));
    name->setCursorPosition(caret - blanksBeforeCaret);
}

// ---- Code generation -------------------------------------------------------------------------

void MainWindow::SetzeMSGBOX(bool MSGBOX_Mel)
{
    // What the last test returned belongs to the form it was shown for.
    m_ui->lbl_Rückgabe->showWarned(QString(), {});
    const BoxSettings settings = snapshot();
    const GeneratedCode generated = generateCode(settings);
    if (generated.txt_Dim != settings.txt_Dim)
        m_ui->txt_Dim->setText(generated.txt_Dim); // its reaction removes blanks and starts no run

    if (!generated.code) {
        if (MSGBOX_Mel)
            m_dialogs->msgBox(this, wrongTabCall());
        return;
    }

    std::optional<VbError> pending;
    if (MSGBOX_Mel) {
        // The answer to the test dialog is shown as the code would receive it; the code stays as
        // it was built.
        if (settings.SSTab == 1) {
            const auto call = inputBoxTestCall(settings, QDateTime::currentDateTime(), QLocale::system());
            if (const auto *error = std::get_if<VbError>(&call))
                pending = *error;
            else
                m_ui->lbl_Rückgabe->setText(
                    returnedByInputBox(m_dialogs->inputBox(this, std::get<InputBoxCall>(call))));
        } else {
            const auto call = msgBoxTestCall(settings);
            if (const auto *error = std::get_if<VbError>(&call))
                pending = *error;
            else
                m_ui->lbl_Rückgabe->setText(
                    returnedByMsgBox(m_dialogs->msgBox(this, std::get<MsgBoxCall>(call))));
        }
    }

    writeResult(*generated.code);
    if (MSGBOX_Mel) {
        // The faults of the code stand beside what the test returned, as the copy notice names them.
        m_ui->lbl_Rückgabe->showWarned(m_ui->lbl_Rückgabe->text(), CodeFaults::of(settings, *generated.code));
    }
    if (pending)
        m_dialogs->msgBox(this, errorBoxCall(*pending));
}

void MainWindow::writeResult(const QString &code)
{
    m_warnings->showCodeFault(CodeFaults::lengthFault(code));
    const QString shown = TextBoxBreaks::toWidget(code);
    for (QPlainTextEdit *result : m_tables->results())
        ChangedText::show(result, shown);
}

QString MainWindow::codeText() const
{
    return TextBoxBreaks::fromWidget(m_tables->results()[0]);
}

void MainWindow::regenerate()
{
    if (!m_regenerationHeld)
        SetzeMSGBOX(false);
}

void MainWindow::holdRegeneration(bool held)
{
    m_regenerationHeld = held;
}

void MainWindow::focusTitle()
{
    m_ui->Text_Titel->setFocus();
}
