/*
 * Builds the maintenance window with one widget per entry of Ctl and keeps each in step with
 * UpdateForm, which holds the texts and states. Typed text goes into the model through setText,
 * where the change rules run; the model answers through its changed callback, and refresh copies
 * the result back into the widget. The button and focus handlers make a short-lived engine over
 * context() and let it work on the model. openEntryEditor runs the window's life: it drops an open
 * one, loads a new one, prepares it for the mode and shows it. UpdateState outlasts the window, so
 * flags set there carry over to the next opening.
 */
#include "editing/Update.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "dictionary/DataEnvironment.h"
#include "editing/UpdateState.h"
#include "media/EntryMedia.h"
#include "media/MediaButtonTable.h"
#include "entryview/ShownEntryCopy.h"
#include "dictionary/WindowServices.h"
#include "dictionary/TranslationPrompts.h"
#include "editing/EditActivation.h"
#include "editing/EditCancel.h"
#include "editing/EditOpener.h"
#include "editing/EntryAdd.h"
#include "editing/EntrySave.h"
#include "editing/UpdateMedia.h"
#include "platform/AudioMci.h"
#include "platform/Recordset.h"
#include "platform/TypedText.h"
#include "platform/WindowActivation.h"

namespace orv {

using editing::Ctl;

const QString Update::kCaption = QStringLiteral("Data Update/Add ");

namespace {

// 1440 twips to the inch at 96 pixels to the inch gives 15. The model's starting width of 10560
// twips thus becomes 704 pixels, and its height of 8280 becomes 552.
constexpr int kTwipsPerPixel = 15;

struct Tip {
    Ctl c;
    const char* tip;
};

const Tip kTips[] = {
    {Ctl::English_dummy, "English word/phrase"},
    {Ctl::txtEnglish, "English Word and Phrase"},
    {Ctl::txtEnglish_desc,
     "English Description or Tranlated Langauge's comments may be inserted here. Always start English Description "
     "with #1# etc. Press \"Ctrl + Enter\" keys together to move to new line."},
    {Ctl::txtYoruba, "Enter data to Update or Add here"},
    {Ctl::txtIbo, "Enter data to Update or Add here"},
    {Ctl::txtHausa, "Enter data to Update or Add here"},
    {Ctl::txtMylang, "Enter data to Update or Add here"},
    {Ctl::txtLession_Category, "Select new data using New Category Drop Down or enter new data."},
    {Ctl::txtCat_order, "Enter the Category Sort order here. Note: you may not enter a unique number."},
    {Ctl::No_Desc, "Number of different English Words/Phrase's descriptions"},
    {Ctl::DataCombo1,
     "Select from existing Category in database, or enter a new data and click other field to accept new data.  DO "
     "NOT press ENTER key."},
    {Ctl::Command1, "This will update an existing record in the database"},
    {Ctl::Command2, "This will create a new record in the database"},
    {Ctl::Command6, "Cancels any data update by undoing any update made to data."},
    {Ctl::Command9,
     "This is used to DELETE above Data.  NOTE: There is NO UNDO ensure that you really intend to delete this data "
     "or if not, SELECT CANCEL button"},
    {Ctl::Command10,
     "When Adding new data to database that is similar to last displayed data, this button will copy last displayed "
     "data (before starting the Add process) to the current form except the audio and multimedia files."},
    {Ctl::Command11,
     "This button will display the Prefix Number that can be used for finding the actual filename used for storing "
     "the electronic document/multimedia for this item in Windows Explorer."},
    {Ctl::Command13, "This will launch keyboard with character accent for Yoruba language"},
    {Ctl::Command3, "This will launch keyboard with character accent for Ibo  language"},
    {Ctl::Command4, "This will launch keyboard with character accent for Hausa  language"},
    {Ctl::Command5, "This will launch keyboard with character accent"},
    {Ctl::Command7, "This will launch keyboard with character accent for English  language"},
    {Ctl::Command8, "This will launch keyboard with character accent for English Language Description"},
};

// The keyboard button of each pad: class name and whether the window waits.
struct Pad {
    Ctl button;
    Ctl target;
    const char* padClass;
    // Also the index into UpdateState::padCopyTaken, so the numbers must stay within that array.
    int copySlot;  // Yoruba 0, Ibo 1, Hausa 2; -1 for none
    bool modal;
};
// The one table behind the wiring of the keyboard buttons, the copy taken before a pad opens and
// the lookup in padTarget.
constexpr Pad kPads[] = {
    {Ctl::Command13, Ctl::txtYoruba, "Keyboard9Y", 0, true},
    {Ctl::Command3, Ctl::txtIbo, "Keyboard9I", 1, true},
    {Ctl::Command4, Ctl::txtHausa, "Keyboard9H", 2, true},
    {Ctl::Command5, Ctl::txtMylang, "Keyboard9O", -1, false},
    {Ctl::Command7, Ctl::English_dummy, "Keyboard9E", -1, true},
    {Ctl::Command8, Ctl::txtEnglish_desc, "Keyboard9E_Desc", -1, true},
};

// Relies on Option1 to Option15 standing together in Ctl. Option4 lies in the range too, so code
// that treats it differently must test for it first.
bool isOption(Ctl c) { return int(c) >= int(Ctl::Option1) && int(c) <= int(Ctl::Option15); }
// The range follows the order of Ctl, not the numbers in the names: Command9, Command10, Command11
// and Command13 stand between Command1 and Command8 and so count as buttons. A button added after
// Command8 would be built as a label.
bool isButton(Ctl c) { return int(c) >= int(Ctl::Command1) && int(c) <= int(Ctl::Command8); }

// The media buttons grouped by language, in the main window's order: audio,
// dialogue, multimedia (MyLang has no multimedia).
const Ctl kMediaRows[][3] = {
    {Ctl::Option13, Ctl::Option15, Ctl::Option12}, {Ctl::Option1, Ctl::Option6, Ctl::Option14},
    {Ctl::Option2, Ctl::Option7, Ctl::Option10},   {Ctl::Option3, Ctl::Option8, Ctl::Option11},
    {Ctl::Option5, Ctl::Option9, Ctl::Count},
};

}  // namespace

Update::Update() : Update(editing::UpdateLinks::fromRun()) {}

Update::Update(editing::UpdateLinks links)
    : FormRoutines(busyOf<Update>()), state_(app().state<UpdateState>()), links_(std::move(links)) {
    setObjectName(QStringLiteral("Update"));
    setWindowTitle(kCaption);
    // Must exist before build(), which takes the captions from it and hangs its callback on it.
    model_ = std::make_unique<editing::UpdateForm>(state_, ui());
    build();
}

Update::~Update() = default;

// Gathers what an engine works on: this window's model, the state of the run and the linked
// windows and data. Each handler asks for a fresh one, and it must not be used after the window is
// gone, because it is built on the window's own model.
editing::EditContext Update::context() {
    return editing::EditContext{*model_, state_, links_.main, links_.import, links_.data, ui()};
}

// The controls, their wiring and their places; then the view follows the
// model.
void Update::build() {
    createControls();
    connectControls();
    layOut();
    // Set only after the widgets exist, because refresh looks them up. The loop below then brings
    // each widget to the model's starting state, and the last call, with Ctl::Count, sets the
    // window size.
    model_->changed = [this](Ctl c) { refresh(c); };
    for (int i = 0; i < int(Ctl::Count); ++i) refresh(Ctl(i));
    refresh(Ctl::Count);
}

// One widget per control, named as the control, with its tool tip.
void Update::createControls() {
    for (int i = 0; i < int(Ctl::Count); ++i) {
        const Ctl c = Ctl(i);
        QWidget* w = nullptr;
        // The order of these tests matters: DataCombo1 also passes isTextBox, and Option4 also
        // passes isOption, so both are picked out before the general case.
        if (c == Ctl::DataCombo1) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            TypedText::guard(combo->lineEdit());
            // This signal also fires when code changes the text, so syncing_ keeps refresh and the
            // refill of the list from writing back into the model.
            connect(combo, &QComboBox::editTextChanged, this, [this](const QString& t) {
                if (!syncing_) model_->setText(Ctl::DataCombo1, t);
            });
            w = combo;
        } else if (editing::isTextBox(c)) {
            auto* edit = new QLineEdit(this);
            TypedText::guard(edit);
            // textEdited fires only for the user's own edits, not for setText, so this box needs
            // no syncing_ check.
            connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& t) { model_->setText(c, t); });
            w = edit;
        } else if (c == Ctl::Option4) {
            w = new QRadioButton(model_->text(c), this);
        } else if (isOption(c)) {
            w = mediaButton(c);
        } else if (isButton(c)) {
            auto* b = new QPushButton(model_->text(c), this);
            // In a dialog, Enter would otherwise press an auto-default button. Here Enter must
            // only move the focus to Command1, not start the save.
            b->setAutoDefault(false);
            b->setDefault(false);
            w = b;
        } else {
            w = new QLabel(model_->text(c), this);
        }
        w->setObjectName(editing::ctlName(c));
        // Indexed by the value of Ctl, which is how widget() finds it again.
        widgets_[size_t(i)] = w;
    }
    // Needs all widgets in place. The texts are read as Latin-1, so a tip with characters beyond
    // that needs another conversion.
    for (const Tip& t : kTips) widgets_[size_t(t.c)]->setToolTip(QString::fromLatin1(t.tip));
    for (Ctl c : {Ctl::English_dummy, Ctl::txtEnglish_desc, Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa})
        widget(c)->setFont(QFont(QStringLiteral("Arial Unicode MS")));
}

void Update::connectControls() {
    // The cast is unchecked, so it may be used only for controls that isButton accepts.
    auto btn = [this](Ctl c) { return static_cast<QPushButton*>(widget(c)); };
    connect(btn(Ctl::Command1), &QPushButton::clicked, this, &Update::Command1_Click);
    connect(btn(Ctl::Command2), &QPushButton::clicked, this, &Update::Command2_Click);
    connect(btn(Ctl::Command6), &QPushButton::clicked, this, &Update::Command6_Click);
    connect(btn(Ctl::Command10), &QPushButton::clicked, this, &Update::Command10_Click);
    for (const Pad& p : kPads) {
        const Ctl c = p.button;
        connect(btn(c), &QPushButton::clicked, this, [this, c] { keyboardButtonClicked(c); });
    }
    // The loop below covers these two boxes again. Qt keeps a filter object once per watched
    // object, so their events still arrive only once.
    for (Ctl c : {Ctl::txtEnglish, Ctl::DataCombo1}) widget(c)->installEventFilter(this);
    // Enter in any box gives "Update" the focus, as it does on the window.
    for (int i = 0; i <= int(Ctl::DataCombo1); ++i) widgets_[size_t(i)]->installEventFilter(this);
}

void Update::layOut() {
    auto* grid = new QGridLayout(this);
    // Rows: label, box, keyboard button.
    auto row = [&](int r, Ctl label, Ctl box, Ctl pad) {
        grid->addWidget(widget(label), r, 0);
        grid->addWidget(widget(box), r, 1, 1, 4);
        // Ctl::Count stands for "no keyboard button" in the rows below, just as it marks the empty
        // place in kMediaRows.
        if (pad != Ctl::Count) grid->addWidget(widget(pad), r, 5);
    };
    row(0, Ctl::lblFieldLabel0, Ctl::English_dummy, Ctl::Command7);
    row(1, Ctl::lblFieldLabel1, Ctl::txtYoruba, Ctl::Command13);
    row(2, Ctl::lblFieldLabel2, Ctl::txtIbo, Ctl::Command3);
    row(3, Ctl::lblFieldLabel3, Ctl::txtHausa, Ctl::Command4);
    row(4, Ctl::lblFieldLabel4, Ctl::txtMylang, Ctl::Command5);
    row(5, Ctl::lblFieldLabel5, Ctl::txtEnglish_desc, Ctl::Command8);
    row(6, Ctl::lblFieldLabel6, Ctl::txtLession_Category, Ctl::Count);
    row(7, Ctl::lblFieldLabel7, Ctl::txtCat_order, Ctl::Count);
    row(8, Ctl::Label1, Ctl::DataCombo1, Ctl::Count);
    row(9, Ctl::Label2, Ctl::No_Desc, Ctl::Count);
    auto* media = new QHBoxLayout();
    for (const auto& group : kMediaRows) {
        for (Ctl c : group)
            if (c != Ctl::Count) media->addWidget(widget(c));
        media->addSpacing(12);
    }
    media->addStretch(1);
    grid->addLayout(media, 10, 0, 1, 6);
    auto* buttons = new QHBoxLayout();
    for (Ctl c : {Ctl::Command1, Ctl::Command2, Ctl::Command6, Ctl::Command10, Ctl::Command11, Ctl::Command9})
        buttons->addWidget(widget(c));
    grid->addLayout(buttons, 11, 0, 1, 6);
    // Out of sight, as designed: the stored English and the neutral button.
    grid->addWidget(widget(Ctl::txtEnglish), 12, 1);
    grid->addWidget(widget(Ctl::Option4), 12, 2);
    // Shrunk to one pixel rather than hidden, because a hidden widget cannot take the focus and
    // Option4 serves as the focus sink of the media buttons.
    widget(Ctl::txtEnglish)->setFixedSize(1, 1);
    static_cast<QRadioButton*>(widget(Ctl::Option4))->setFixedSize(1, 1);
}

// A picture button with the table's picture and tool tip for what it records
// or imports; Option1 acts when it gets the focus, the others on a click.
QWidget* Update::mediaButton(Ctl c) {
    auto* b = new QToolButton(this);
    // The key says which language and kind of media the button stands for; picture and tip both
    // follow from it.
    const editing::UpdateMediaKey key = editing::updateMediaKey(c);
    b->setIcon(media::mediaButtonIcon(key.kind));
    b->setIconSize(QSize(media::kMediaButtonIconSize, media::kMediaButtonIconSize));
    b->setToolTip(media::mediaButtonToolTip(media::MediaButtonWindow::Maintenance, key.lang, key.kind));
    // Like any option button, a click gives it the focus (which Option1 acts on).
    b->setFocusPolicy(Qt::StrongFocus);
    if (c == Ctl::Option1)
        onUserFocus(b, [this] { mediaButtonClicked(Ctl::Option1); });
    else
        connect(b, &QToolButton::clicked, this, [this, c] { mediaButtonClicked(c); });
    return b;
}

// Copies one control's state from the model to its widget; Ctl::Count means the window's own size.
// Media buttons and Option4 match none of the casts below, so for them only the enabled state and,
// except for Option4, the visible state are carried over.
void Update::refresh(Ctl c) {
    if (c == Ctl::Count) {
        resize(model_->width / kTwipsPerPixel, model_->height / kTwipsPerPixel);
        return;
    }
    QWidget* w = widget(c);
    const editing::ControlState& s = (*model_)[c];
    // Without this, setEditText on the combo would come back through editTextChanged as if the
    // user had typed it.
    syncing_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != s.text) {
            // Keep the insertion point where it was, counted from the end.
            const int fromEnd = int(e->text().size()) - e->cursorPosition();
            e->setText(s.text);
            // With 10 characters and the cursor at 7, fromEnd is 3; if the rules shorten the text
            // to 8, the cursor lands at 5. A text shorter than fromEnd would give a negative
            // place, hence the floor of 0.
            e->setCursorPosition(std::max(0, int(s.text.size()) - fromEnd));
        }
        e->setReadOnly(s.locked);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->currentText() != s.text) cb->setEditText(s.text);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(s.text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(s.text);
    }
    syncing_ = false;
    w->setEnabled(s.enabled);
    // These two stay shown at one pixel whatever the model says, so that they can still hold the
    // focus.
    if (c != Ctl::txtEnglish && c != Ctl::Option4) w->setVisible(s.visible);
    // Heights are in twips, and -1 leaves the design height. 900 twips give 60 pixels; from 1800
    // twips on, the cap of 120 holds.
    if (s.height > 0 && c == Ctl::English_dummy) w->setMinimumHeight(std::min(s.height / kTwipsPerPixel, 120));
}

void Update::Form_Load() {
    UpdateState& s = state_;
    db::Recordset& rs = links_.data.rsCommand1();
    model_->showRow(rs);
    // The request sits in UpdateState and so survives the window that made it. It is applied after
    // the row is shown and cleared at once, so that it affects one load only.
    if (s.cancelSettingsPending) {
        editing::EditOpener::applyCancelSettings(*model_);
        s.cancelSettingsPending = false;
    }
}

void Update::Form_Activate() { editing::EditActivation(context()).Form_Activate(); }

void Update::Form_Unload() {
    // close_ calls this directly, and closeEvent may call it again for the same window; the flag
    // lets the work happen once. It is never reset, since a new opening gets a new window.
    if (unloaded_) return;
    unloaded_ = true;
    links_.main.DELETE_PROCESS = QStringLiteral("NO");
}

// Both callers do this last. Keep it so: after the unload the window's members should no longer be
// used.
void Update::close_() {
    Form_Unload();
    form<Update>().unload();
}

void Update::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QDialog::closeEvent(e);
}

// Catches Enter released in widgets the event filter does not watch. The focus moves to Command1,
// but the save waits for a further action.
void Update::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        widget(Ctl::Command1)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::keyReleaseEvent(e);
}

bool Update::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            widget(Ctl::Command1)->setFocus(Qt::OtherFocusReason);
            // Swallows the release, so neither the box nor keyReleaseEvent handles it again.
            // Moving the focus has already sent the box its FocusOut, which runs the lost-focus
            // handlers below where they apply.
            return true;
        }
    }
    // The focus handlers run before the box itself sees the event, which is then passed on as
    // usual.
    if (o == widget(Ctl::txtEnglish) && e->type() == QEvent::FocusOut) txtEnglish_LostFocus();
    if (o == widget(Ctl::DataCombo1)) {
        if (e->type() == QEvent::FocusIn) DataCombo1_GotFocus();
        if (e->type() == QEvent::FocusOut) DataCombo1_LostFocus();
    }
    return QDialog::eventFilter(o, e);
}

void Update::Command1_Click() {
    editing::EntrySave save(context(), links_.prompts());
    save.hide = [this] { hide(); };
    // Any other outcome leaves the window loaded, with the model as the save left it.
    if (save.Command1_Click() == editing::EntrySave::Outcome::Closed) close_();
}

void Update::Command2_Click() {
    editing::EntryAdd add(context());
    // Set before the add runs, so that the engine knows whether the translations came from
    // Copy/Add. Unlike the save and Cancel, this handler does not close the window itself.
    add.copyTranslations = copyAdd;
    add.Command2_Click();
}

void Update::Command6_Click() {
    // The engine needs the model, so it runs before the window is unloaded.
    editing::EditCancel(context()).Command6_Click();
    close_();
}

void Update::Command10_Click() { editing::EditActivation(context()).Command10_Click(); }

// Takes the copy for the pad's language first and opens the pad last, so the pad finds it ready.
// Command3, for example, has slot 1: Ibo_cap takes Ibo_words, padCopyTaken[1] becomes true and
// Keyboard9I opens. Pads with slot -1 skip the copy.
void Update::keyboardButtonClicked(Ctl button) {
    UpdateState& s = state_;
    for (const Pad& p : kPads) {
        if (p.button != button) continue;
        if (p.copySlot == 0) s.Yoruba_cap = s.Yoruba_words;
        if (p.copySlot == 1) s.Ibo_cap = s.Ibo_words;
        if (p.copySlot == 2) s.Hausa_cap = s.Hausa_words;
        if (p.copySlot >= 0) s.padCopyTaken[size_t(p.copySlot)] = true;
        links_.openKeyboardPad(QString::fromLatin1(p.padClass));
        return;
    }
}

media::MediaWindow Update::mediaWindow() {
    media::MediaWindow w;
    // Takes the focus off the media buttons. Option1 acts on gaining the focus, so while it keeps
    // it a further click would bring no new focus event.
    w.focusSink = [this] {
        QWidget* sink = widget(Ctl::Option4);
        if (sink->isEnabled()) sink->setFocus(Qt::OtherFocusReason);
    };
    return w;
}

void Update::mediaButtonClicked(Ctl button) {
    // The media belong to the edited row; if it cannot be reached, nothing is recorded or
    // imported.
    if (!context().goToEditedRow()) return;
    media::EntryMedia media(media::MediaContext::fromRun());
    editing::updateMediaButton(button, mediaWindow(), media, ui());
}

void Update::DataCombo1_GotFocus() {
    BusyScope busy(this->busy());
    editing::EditActivation(context()).DataCombo1_GotFocus();
    auto* combo = static_cast<QComboBox*>(widget(Ctl::DataCombo1));
    // Read after the engine has run, so that a text it set is kept, and before clear() empties the
    // box.
    const QString typed = combo->currentText();
    // Clearing the list and filling it again both change the edit text, the filling by selecting
    // the first category. Without the flag the model would take those passing texts as typed ones.
    syncing_ = true;
    combo->clear();
    combo->addItems(links_.data.categories().columnTexts(u"Lession_Category"));
    combo->setEditText(typed);
    syncing_ = false;
}

void Update::DataCombo1_LostFocus() { editing::EditActivation(context()).DataCombo1_LostFocus(); }

void Update::txtEnglish_LostFocus() { editing::EditActivation(context()).txtEnglish_LostFocus(); }

// ---- openers ------------------------------------------------------------------

void openEntryEditor(EntryEditMode mode, QWidget* owner) {
    WindowSlot<Update>& slot = form<Update>();
    // An open window (Copy/Add) is closed and opened anew in the new layout.
    if (slot.isLoaded()) slot.unload();
    Update& w = slot.ensureLoaded();
    w.copyAdd = mode == EntryEditMode::CopyAdd;
    editing::EditContext c = w.context();
    editing::EditOpener opener(c);
    // A refused mode drops the loaded window again before it was ever shown.
    if (!opener.prepare(mode)) {
        slot.unload();
        return;
    }
    if (mode == EntryEditMode::CopyAdd) {
        slot.show(owner);
        // Comes after show because this step is meant for a window already on screen; the modal
        // modes have no such step.
        opener.afterShown(mode);
        return;
    }
    slot.showModal();
    // Reached once showModal returns. The save or Cancel may have unloaded the window by then, so
    // w must not be used here.
    if (mode == EntryEditMode::Add) c.main.GV_CopyADD = QStringLiteral("YES");
}

namespace {

// Lets other windows open this one through the EntryEditor interface. It holds no data of its own,
// so one object serves all callers.
class MaintenanceWindow final : public EntryEditor {
public:
    void openEntryEditor(EntryEditMode mode) override { orv::openEntryEditor(mode); }
    void showUpdateForUpdate(const UpdateDataRequest& r) override {
        // Stored before the opening, so that the new window finds it in the state of the run.
        app().state<UpdateState>().catedata = r.catedata;
        orv::openEntryEditor(EntryEditMode::Update);
    }
};

}  // namespace

void installEntryEditor(WindowServices& services) {
    // Static because the services keep a bare pointer to it; installing twice sets the same
    // object.
    static MaintenanceWindow window;
    services.entryEditor = &window;
}

// Compares the whole name, so Keyboard9E and Keyboard9E_Desc stay apart. Callers must check for
// Ctl::Count before using the result, since the model has no control at that index.
Ctl padTarget(const QString& padClass) {
    for (const Pad& p : kPads)
        if (padClass == QLatin1String(p.padClass)) return p.target;
    return Ctl::Count;
}

editing::UpdateForm* maintenanceForm() {
    // Checked first, so that asking for the form never happens without a run. loaded() is used
    // rather than ensureLoaded() so that a question does not open a window. The window owns the
    // model, so the pointer must not be kept beyond the window's life.
    if (!AppContext::exists()) return nullptr;
    Update* w = form<Update>().loaded();
    return w ? &w->model() : nullptr;
}

}  // namespace orv
