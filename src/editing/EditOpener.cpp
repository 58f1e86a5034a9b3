/*
 * Prepares the maintenance window for an update, add, copy/add or delete. `prepare` checks that
 * the mode can start, takes a snapshot of the current entry into `c_.main`, resets the working
 * state and then lays out the controls. `afterShown` completes a Copy/Add once the window is up.
 * The snapshot and `editedEngID` set here are what activation, Load Copy and Cancel later rely on,
 * so both must be in place before the window shows.
 */
#include "editing/EditOpener.h"

#include <initializer_list>

#include "entryview/ShownEntryCopy.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::editing {

namespace {

using L = std::initializer_list<Ctl>;

// Command7 is left out on purpose: the add layouts hide these five buttons but keep Command7
// visible.
const L kPadButtons{Ctl::Command13, Ctl::Command3, Ctl::Command4, Ctl::Command5, Ctl::Command8};
const L kTranslationBoxes{Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa, Ctl::txtMylang};
const L kEntryMedia{Ctl::Option1, Ctl::Option2, Ctl::Option3, Ctl::Option4, Ctl::Option5,
                    Ctl::Option6, Ctl::Option7, Ctl::Option8, Ctl::Option9};
const L kOtherMedia{Ctl::Option10, Ctl::Option11, Ctl::Option12, Ctl::Option13, Ctl::Option14, Ctl::Option15};
const L kLabels{Ctl::Label1,         Ctl::Label2,         Ctl::lblFieldLabel1, Ctl::lblFieldLabel2, Ctl::lblFieldLabel3,
                Ctl::lblFieldLabel4, Ctl::lblFieldLabel5, Ctl::lblFieldLabel6, Ctl::lblFieldLabel7};
// The boxes an add hides. English_dummy is not among them, as it is the one box an add needs.
const L kEntryBoxes{Ctl::txtEnglish_desc, Ctl::txtYoruba, Ctl::txtIbo,       Ctl::txtHausa,
                    Ctl::txtMylang,       Ctl::No_Desc,   Ctl::txtCat_order, Ctl::txtLession_Category};

void enable(UpdateForm& f, L cs, bool on) {
    for (Ctl c : cs) f.setEnabled(c, on);
}
void show(UpdateForm& f, L cs, bool on) {
    for (Ctl c : cs) f.setVisible(c, on);
}
void lock(UpdateForm& f, L cs, bool on) {
    for (Ctl c : cs) f.setLocked(c, on);
}

// The Add and Copy/Add layouts share everything but the English box and
// Load Copy: only the English box, its keyboard and the four buttons show.
void addLayouts(UpdateForm& f) {
    // Form_Activate reads these two buttons to recognise an add, so changing them here also
    // changes how the boxes are filled.
    f.setEnabled(Ctl::Command1, false);
    f.setEnabled(Ctl::Command2, true);
    f.setEnabled(Ctl::Command6, true);
    f.setEnabled(Ctl::Command9, false);
    enable(f, kPadButtons, true);
    show(f, kPadButtons, false);
    f.setEnabled(Ctl::Command7, true);
    f.setVisible(Ctl::Command7, true);
    f.setEnabled(Ctl::English_dummy, true);
    show(f, kEntryBoxes, false);
    f.setEnabled(Ctl::DataCombo1, true);
    f.setVisible(Ctl::DataCombo1, false);
    show(f, kLabels, false);
    enable(f, kEntryMedia, false);
    show(f, kEntryMedia, false);
    show(f, kOtherMedia, false);
}

}  // namespace

// Each case writes only the settings it names, and every other control keeps the state it already
// had. A setting added to one mode may therefore need its counterpart in the others. In all four
// modes exactly one of Command1 and Command2 ends up enabled, which Form_Activate and Load Copy
// depend on.
void EditOpener::applyLayout(UpdateForm& f, EntryEditMode mode) {
    switch (mode) {
        case EntryEditMode::Update:
            f.setEnabled(Ctl::Command1, true);
            f.setEnabled(Ctl::Command2, false);
            f.setEnabled(Ctl::Command6, true);
            f.setEnabled(Ctl::Command9, false);
            f.setVisible(Ctl::Command9, true);
            f.setEnabled(Ctl::Command10, true);
            enable(f, kPadButtons, true);
            f.setEnabled(Ctl::Command7, true);
            f.setVisible(Ctl::Command7, true);
            f.setLocked(Ctl::English_dummy, false);
            f.setEnabled(Ctl::English_dummy, true);
            f.setHeight(Ctl::English_dummy, 750);
            lock(f, kTranslationBoxes, false);
            f.setLocked(Ctl::txtEnglish_desc, false);
            f.setLocked(Ctl::txtCat_order, false);
            // The description count is for display only; Form_Activate fills it from the entry.
            f.setLocked(Ctl::No_Desc, true);
            f.setEnabled(Ctl::DataCombo1, true);
            f.setVisible(Ctl::DataCombo1, true);
            enable(f, kEntryMedia, true);
            show(f, kOtherMedia, true);
            break;
        case EntryEditMode::Add:
            addLayouts(f);
            // The buttons move up to 3000 so that they stay within the window, which is cut to a
            // height of 4000 below.
            for (Ctl c : {Ctl::Command1, Ctl::Command2, Ctl::Command6, Ctl::Command10}) f.setTop(c, 3000);
            f.setEnabled(Ctl::Command10, true);
            f.setLeft(Ctl::Command7, 8500);
            f.setTop(Ctl::Command7, 950);
            // The box stays blank through activation, because Form_Activate fills it only while
            // Command1 is enabled.
            f.setText(Ctl::English_dummy, QString());
            f.setHeight(Ctl::English_dummy, 2500);
            f.setSize(9500, 4000);
            break;
        case EntryEditMode::CopyAdd:
            addLayouts(f);
            // Load Copy has nothing to add here: `prepare` puts the copied English into the box
            // itself.
            f.setEnabled(Ctl::Command10, false);
            f.setHeight(Ctl::English_dummy, 6000);
            break;
        case EntryEditMode::Delete:
            f.setEnabled(Ctl::Command1, true);
            // Deleting reuses the update button under another caption; DELETE_PROCESS, set in
            // `prepare`, marks the delete.
            f.setText(Ctl::Command1, QStringLiteral("DELETE"));
            f.setEnabled(Ctl::Command2, false);
            f.setEnabled(Ctl::Command6, true);
            f.setEnabled(Ctl::Command9, false);
            f.setVisible(Ctl::Command9, false);
            f.setEnabled(Ctl::Command10, false);
            enable(f, kPadButtons, false);
            f.setEnabled(Ctl::Command7, false);
            f.setVisible(Ctl::Command7, true);
            f.setLocked(Ctl::English_dummy, true);
            f.setHeight(Ctl::English_dummy, 960);
            f.setLocked(Ctl::txtEnglish, true);
            for (Ctl c : {Ctl::txtEnglish_desc, Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa, Ctl::txtMylang}) {
                // Only the boxes are emptied, not the entry. On activation Form_Activate finds
                // them blank and falls back on the snapshot, so the working copy still holds the
                // entry's texts.
                f.setText(c, QString());
                f.setLocked(c, true);
            }
            f.setLocked(Ctl::No_Desc, true);
            // The same defaults that shownSortOrder and shownCategory give for blank columns;
            // activation replaces both with the entry's own values.
            f.setText(Ctl::txtCat_order, QStringLiteral("1"));
            f.setLocked(Ctl::txtCat_order, true);
            f.setText(Ctl::txtLession_Category, QStringLiteral("no_category_setup"));
            f.setEnabled(Ctl::DataCombo1, false);
            f.setVisible(Ctl::DataCombo1, true);
            f.setText(Ctl::DataCombo1, QString());
            enable(f, kEntryMedia, false);
            show(f, kOtherMedia, true);
            enable(f, kOtherMedia, false);
            break;
    }
}

// A base to lay a mode over, not a finished layout. It shows the boxes and labels that an add has
// hidden, which the Update case does not do itself. Applied after applyLayout instead, it would
// disable the keyboard and entry media buttons and hide the category combo that an update needs.
void EditOpener::applyCancelSettings(UpdateForm& f) {
    const L boxes{Ctl::txtEnglish_desc, Ctl::txtHausa, Ctl::txtCat_order, Ctl::txtIbo, Ctl::txtMylang, Ctl::txtYoruba};
    lock(f, boxes, false);
    show(f, boxes, true);
    f.setVisible(Ctl::No_Desc, true);
    show(f,
         {Ctl::lblFieldLabel1, Ctl::lblFieldLabel2, Ctl::lblFieldLabel3, Ctl::lblFieldLabel4, Ctl::lblFieldLabel5,
          Ctl::lblFieldLabel6, Ctl::lblFieldLabel7, Ctl::Label1},
         true);
    show(f, kPadButtons, true);
    f.setVisible(Ctl::txtLession_Category, true);
    f.setVisible(Ctl::Label2, false);
    f.setVisible(Ctl::DataCombo1, false);
    enable(f, kPadButtons, false);
    f.setEnabled(Ctl::Command7, false);
    enable(f, kEntryMedia, false);
    f.setHeight(Ctl::English_dummy, 495);
}

void EditOpener::takeSnapshot() {
    const db::Recordset& r = c_.rs();
    ShownEntryCopy& m = c_.main;
    // Without a current row every text becomes "", so nothing from an earlier opening is left in
    // the snapshot.
    currentEntryTexts(r, r.hasCurrent())
        .copyTo(m.GVENG_TRIM, m.GVYoruba_words, m.GVIbo_words, m.GVHausa_words, m.GVMyLang_words, m.GVLess_Category,
                m.GVEng_desc, m.GVCatorder);
}

// Returns false before changing any state, so after a refusal the window must not be shown and the
// previous snapshot still stands.
bool EditOpener::prepare(EntryEditMode mode) {
    UpdateState& s = c_.st;
    ShownEntryCopy& m = c_.main;
    const bool row = c_.rs().hasCurrent();
    // Add is the one mode that works without a row, which lets the first entry go into an empty
    // dictionary.
    if (!row && (mode == EntryEditMode::Update || mode == EntryEditMode::Delete || mode == EntryEditMode::CopyAdd)) {
        c_.ui.MsgBox(QStringLiteral("There is no entry to open. Select an entry in the list first."), mb::Exclamation,
                     QStringLiteral("Data Maintenance"));
        return false;
    }
    if (mode == EntryEditMode::Delete &&
        c_.ui.MsgBox(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::YesNo | mb::Question,
                     QStringLiteral("DELETE Word/Phrase")) != mb::Yes)
        return false;

    // Pending changes are dropped before the snapshot, which should hold the entry as stored and
    // not a half-made edit.
    c_.rs().CancelUpdate();
    // Load Copy does nothing unless this flag is "YES".
    if (mode == EntryEditMode::CopyAdd) m.GV_CopyADD = QStringLiteral("YES");
    m.Rec_add_Indicator.clear();
    takeSnapshot();
    // Pad copies count only when taken during this showing.
    s.padCopyTaken = {};
    // Copy/Add and Delete leave old pad texts in place. Cancel still ignores them, because it
    // takes a text only when its padCopyTaken flag is set, and those were just reset.
    if (mode == EntryEditMode::Update || mode == EntryEditMode::Add) {
        s.Yoruba_cap.clear();
        s.Ibo_cap.clear();
        s.Hausa_cap.clear();
    }
    s.Yoruba_words.clear();
    s.Ibo_words.clear();
    s.Hausa_words.clear();
    if (mode == EntryEditMode::Update || mode == EntryEditMode::Delete) {
        s.Yoruba_Eng_hash.clear();
        s.hausa_Eng_hash.clear();
        s.Ibo_Eng_hash.clear();
    }
    // Set only after the question was answered with Yes; Cancel puts it back to "NO".
    if (mode == EntryEditMode::Delete) m.DELETE_PROCESS = QStringLiteral("YES");
    // Lets goToEditedRow return to this entry if the shared recordset moves. It is 0 for an add in
    // an empty dictionary, and then any current row is accepted.
    s.editedEngID = c_.currentEngID();
    // A new opening never continues an add that was left without its save:
    // the entry it opens on is not new.
    s.Add_Indicator_test = QStringLiteral("NO");
    s.Add_Indicator.clear();

    applyLayout(c_.form, mode);
    // Activation won't fill this box in an add layout, so the copied English has to be set here.
    if (mode == EntryEditMode::CopyAdd) c_.form.setText(Ctl::English_dummy, m.GVENG_TRIM);
    return true;
}

// Runs after the window is shown because activation clears and rebuilds these same texts. The
// values set here replace the lower-cased ones with the texts as stored: "Omi" is "omi" after
// activation and "Omi" again after this. Only Copy/Add is shown without blocking, so for the modal
// modes this point comes after the window has closed.
void EditOpener::afterShown(EntryEditMode mode) {
    if (mode != EntryEditMode::CopyAdd) return;
    UpdateState& s = c_.st;
    const ShownEntryCopy& m = c_.main;
    c_.form.setText(Ctl::English_dummy, m.GVENG_TRIM);
    s.Ibo_words = m.GVIbo_words;
    s.Yoruba_words = m.GVYoruba_words;
    s.Hausa_words = m.GVHausa_words;
    c_.form.setText(Ctl::txtEnglish_desc, m.GVEng_desc);
    // The stored sort order, which may be "", replaces the "1" that activation puts in for a
    // missing one.
    s.catorder = m.GVCatorder;
    s.Lession_Category_words = m.GVLess_Category;
    s.Eng_desc = m.GVEng_desc;
}

}  // namespace orv::editing
