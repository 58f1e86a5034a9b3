#pragma once

#include <QMainWindow>

#include "app/Forms.h"
#include "app/MainState.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListView;
class QMenu;
class QVBoxLayout;
class QGridLayout;

namespace orv {

class PictureBox;
class EntryListModel;

// The main window: the entry list, the current entry's texts, its media
// availability boxes and picture, and the areas where the searches, media
// buttons, translation fields and tools live. Its public variables are in
// MainState (app().state<MainState>()).
class frmDataEnv : public QMainWindow, public FormRoutines {
    Q_OBJECT
public:
    frmDataEnv();
    ~frmDataEnv() override;

    static const QString kCaption;

    void Form_Load();
    void Form_Unload();
    void ExitMenu_Click();

    // Entry list and current entry
    void DataList1_Click();
    void DataList1_DblClick();
    void refreshBoundBoxes();

    // The twelve availability methods
    void Yoruba_audio();
    void Yoruba_dialogue();
    void Yoruba_Multimedia();
    void English_audio();
    void English_dialogue();
    void English_Multimedia();
    void Ibo_audio();
    void Ibo_dialogue();
    void Ibo_Multimedia();
    void Hausa_audio();
    void Hausa_dialogue();
    void Hausa_Multimedia();
    void runAvailability();   // all twelve in their order

    // Picture display
    void Picture1_Click();
    void Picture1_DblClick();
    void Clear_Picture();

    MainState& vars() { return app().state<MainState>(); }

    // ---- controls ----
    QMenu* FileMenu = nullptr;
    QAction* ExitMenu = nullptr;

    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    QLineEdit* txtEnglish = nullptr;
    QLineEdit* txtYoruba = nullptr;
    QLineEdit* txtIbo = nullptr;
    QLineEdit* txtHausa = nullptr;
    QLineEdit* txtMylang = nullptr;
    QLineEdit* txtLession_Category3 = nullptr;
    QLineEdit* txtEnglish_desc = nullptr;
    QLineEdit* txtCat_order = nullptr;
    QLineEdit* TextBox1 = nullptr;

    // Availability boxes by their numbers (1-15; 4-6 are spare boxes).
    QCheckBox* CheckBox[16] = {};
    PictureBox* Picture1 = nullptr;

    // ---- media controls: audio and multimedia buttons, mmcAudio, Option4 ----

    // ---- search controls: search box, search buttons, category lists ----

    // ---- further menus ----

    // Areas that the searches, media buttons, translation and tools fill.
    QVBoxLayout* searchArea = nullptr;
    QVBoxLayout* mediaArea = nullptr;
    QVBoxLayout* translationArea = nullptr;
    QVBoxLayout* toolsArea = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildEntryView();
    void bindBoxes();
    // Each filled by its own subsystem's file.
    void buildMenus();
    void buildMediaControls();
    void buildSearchControls();

    bool shuttingDown_ = false;
};

}  // namespace orv
