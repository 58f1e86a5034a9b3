#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "dictionary/Forms.h"
#include "editing/EditContext.h"
#include "dictionary/EntryEditMode.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateLinks.h"

namespace orv {

namespace media {
struct MediaWindow;
}

// The maintenance window `Update` (caption "Data Update/Add "): a thin view
// over UpdateForm. Its public variables are UpdateState, which lasts the
// run; what it reaches beyond them it is handed (UpdateLinks). What its
// handlers do lives in the engines EditOpener, EditActivation, EntryAdd,
// EditCancel, EntrySave and updateMediaButton.
class Update : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    // Over the links of this run.
    Update();
    explicit Update(editing::UpdateLinks links);
    ~Update() override;

    static const QString kCaption;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    editing::UpdateForm& model() { return *model_; }
    editing::EditContext context();
    QWidget* widget(editing::Ctl c) const { return widgets_[size_t(c)]; }

    // Handlers.
    void Command1_Click();   // the save
    void Command2_Click();   // the add
    void Command6_Click();   // Cancel
    void Command10_Click();  // Load Copy
    // The keyboard buttons Command13, Command3, Command4, Command5, Command7, Command8.
    void keyboardButtonClicked(editing::Ctl button);
    // The media buttons Option1 .. Option15 (Option4 has none).
    void mediaButtonClicked(editing::Ctl button);
    void DataCombo1_GotFocus();
    void DataCombo1_LostFocus();
    void txtEnglish_LostFocus();

    // Whether the Add layout came from Copy/Add (the add then keeps the
    // copied translations).
    bool copyAdd = false;

    media::MediaWindow mediaWindow();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void createControls();
    void connectControls();
    void layOut();
    QWidget* mediaButton(editing::Ctl c);
    void refresh(editing::Ctl c);
    void close_();

    UpdateState& state_;
    editing::UpdateLinks links_;
    std::unique_ptr<editing::UpdateForm> model_;
    std::array<QWidget*, size_t(editing::Ctl::Count)> widgets_{};
    bool syncing_ = false;
    bool unloaded_ = false;
};

// The routine every opener of the maintenance window calls: the main
// window's Update, Add, Copy/Add and Delete!, the result window's Update
// Data and the information window's buttons. Sets the window up for `mode`
// over the current entry and shows it: modally, except Copy/Add, which
// leaves it open beside the main window (owned by `owner` when given).
void openEntryEditor(EntryEditMode mode, QWidget* owner = nullptr);

struct WindowServices;

// Installs the maintenance window as the entry editor the other windows open.
void installEntryEditor(WindowServices& services);

// The field a keyboard pad of the maintenance window writes back to
// (Keyboard9Y -> txtYoruba, Keyboard9I -> txtIbo, Keyboard9H -> txtHausa,
// Keyboard9O -> txtMylang, Keyboard9E -> English_dummy, Keyboard9E_Desc ->
// txtEnglish_desc); Ctl::Count for other pads.
editing::Ctl padTarget(const QString& padClass);
// The controls of the open maintenance window, or null when it is not
// loaded. A pad reads its start text with text(padTarget(...)) and writes
// back with setText(...), which runs the box's rules.
editing::UpdateForm* maintenanceForm();

}  // namespace orv
