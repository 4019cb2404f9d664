#pragma once

#include "form/NotesKeeper.h"
#include "form/WindowControls.h"
#include "gen/BoxSettings.h"
#include "store/SettingsStore.h"
#include "ui/window/ButtonSetPreview.h"

#include <QMainWindow>
#include <memory>

class ControlTables;
class DigitFilter;
struct FormPages;
class InputWarnings;
class VbDialogs;
class WindowMemory;

namespace Ui {
class MainWindow;
}

// Parlanto's one window. Its controls are the whole input of code generation: every run of
// SetzeMSGBOX takes a BoxSettings snapshot of them, hands it to the generator and writes the code
// into both result boxes; only the "X" of an empty variable name flows back. The reactions of the
// controls (regenerate, save at once, recolour) are wired here; which controls take input each
// page of the window decides for its own (FormPages.h). The start-up, shut-down and reset
// sequences reach the controls through WindowControls, as if the user had set them.
class MainWindow : public QMainWindow, public WindowControls {
    Q_OBJECT
public:
    explicit MainWindow(std::unique_ptr<VbDialogs> dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds the code for the controls as they are now; with MSGBOX_Mel also shows the dialog it
    // describes (or the wrong-tab message) and reports an error of the test afterwards.
    void SetzeMSGBOX(bool MSGBOX_Mel);

    // The code of txt_Ergebnis(0), with CR LF line breaks.
    QString codeText() const;

    // The controls as code generation reads them.
    BoxSettings snapshot() const;

    // Closes the window when no one is there to answer a question (a signal, the end of the
    // session): notes that cannot be saved are reported on standard error instead of asked about.
    void closeUnattended();

    // Saves what closing saves — the remembered settings and the notes — and leaves the window
    // open, for the end of the desktop session, which may still be cancelled. No one is there to
    // ask either: notes that cannot be saved are reported on standard error.
    void saveUnattended();

    // WindowControls
    bool selectOption(OptionGroup group, int index) override;
    std::optional<int> selectedOption(OptionGroup group) const override;
    bool setCheck(CheckBox box, int value) override;
    int check(CheckBox box) const override;
    void setText(TextField field, const QString &text) override;
    QString text(TextField field) const override;
    void setMenuChecked(MenuItem item, bool checked) override;
    bool menuChecked(MenuItem item) const override;
    void addEnterItem(const QString &line) override;
    bool selectEnterPosition(int position) override;
    int enterPosition() const override;
    void clearTitleList() override;
    void addTitleListItem(const QString &title) override;
    void setNotes(const QString &text) override;
    QString notes() const override;
    void appendNotes(const QString &text) override;
    void setNotesReadOnly(bool readOnly) override;
    void selectTab(int index) override;
    int currentTab() const override;
    void runButtonReaction(int index) override;
    void runIfThenReaction() override;
    void regenerate() override;
    void holdRegeneration(bool held) override;
    void focusTitle() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void wireOptionGroups();
    void wireCheckBoxes();
    void wireTexts();
    void wireCommands();
    void wireMenus();
    void wireKeyboard();
    void nameForScreenReaders();

    void optionReaction(OptionGroup group, int index);
    void checkReaction(CheckBox box);
    void textReaction(TextField field);
    void enterReaction(); // Combo_Enter

    // The controls' own steps; the table of control reactions adds saving and regenerating.
    void codeFormReaction(int index); // the menu pair MsgBox_Codelaenge, whole
    void removeBlanksFromName();
    void showPreview(int set); // the preview of a button set with the present default, help and reading order
    void refreshPreview();

    void writeResult(const QString &code);
    void centreOnScreen();
    QPoint fittedCorner(const QMargins &frame); // sizes the window for its screen; where its frame goes
    void placeByDefault(); // the size and place of a first start, also after a reset
    void keepPlacement();

    const std::unique_ptr<Ui::MainWindow> m_ui;
    std::unique_ptr<ControlTables> m_tables;
    std::unique_ptr<FormPages> m_pages; // each page's enabling
    std::unique_ptr<VbDialogs> m_dialogs;
    DigitFilter *m_digitFilter = nullptr;
    InputWarnings *m_warnings = nullptr; // the warnings at the text boxes and the result boxes
    WindowMemory *m_memory = nullptr;
    ButtonSetPreview m_preview;
    SettingsStore m_store;
    NotesKeeper m_notes; // what start-up learnt about the notes file, for shut-down
    bool m_shutDownDone = false;
    bool m_regenerationHeld = false;
    bool m_unattended = false;
};
