/*
 * Builds and runs the dialog that shows a translation, in an information form and a choice form
 * that share one layout. Construction lays out the message area, then the entry area beneath it,
 * and then watches the keys of the controls built so far. A click on OK, focus the user gives it
 * and a released Enter lead to Command2_Click(), which writes the hand-back and unloads; closing
 * the dialog goes through done() instead. Both ways meet in unloadOnce(). The play buttons take
 * their paths from the hand-back, while the searches work from the main window's search box.
 */
#include "translation/TranslationWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Recordset.h"
#include "platform/TypedText.h"
#include "entryview/AvailabilityBoxes.h"
#include "entryview/EntryFields.h"
#include "entryview/ResultMedia.h"
#include "translation/TranslationAudioSearch.h"
#include "translation/TranslationHandBack.h"
#include "translation/TranslationWindowMedia.h"
#include "translation/UserFocus.h"

namespace orv {

namespace {

// The window was laid out in twips; 15 twips make a pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QRadioButton* plainOption(QWidget* parent, const QString& name) {
    // The caption is the same for each button made here; only the object name tells them apart.
    auto* b = new QRadioButton(QStringLiteral("Option1"), parent);
    b->setObjectName(name);
    return b;
}

QToolButton* pictureOption(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
}

// Enter only ever confirms through OK, never as a dialog's default button.
QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

const QString TranslationWindow::kCaption = QStringLiteral("Language Translation Information");

// The run is copied into the window, but it consists of references, so the hand-back, the picture
// hand-over and the services must outlive the window.
TranslationWindow::TranslationWindow(Kind kind, BusyCounter& busy, const QString& name,
                                     const TranslationWindowRun& run)
    : FormRoutines(busy), kind_(kind), run_(run) {
    setObjectName(name);
    setWindowTitle(kCaption);
    // The user may enlarge the window to reach the entry view below the message.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The message area must come first: it sets the window size from which buildEntryArea() takes
    // its position and width.
    buildMessageArea();
    buildEntryArea();
    // Key events go to the control that has the focus, so each child needs the filter as well as
    // the window. The loop reaches only children that exist now; a control created later is not
    // covered by it.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
}

TranslationWindow::~TranslationWindow() = default;

void TranslationWindow::setMessage(const QString& text) { TextBox1->setPlainText(text); }
void TranslationWindow::setAudioAvailable(bool available) { CheckBox7->setChecked(available); }
void TranslationWindow::setDialogueAvailable(bool available) { CheckBox8->setChecked(available); }
// The tick itself is the stored value; the window keeps no second copy of the two availability
// flags.
bool TranslationWindow::audioAvailable() const { return CheckBox7->isChecked(); }
bool TranslationWindow::dialogueAvailable() const { return CheckBox8->isChecked(); }

void TranslationWindow::buildMessageArea() {
    const bool choice = kind_ == Kind::Choice;
    // In pixels the choice window opens at 646 by 323 (9690 / 15 and 4845 / 15), the information
    // window at 646 by 318 (4770 / 15).
    resize(9690 / 15, (choice ? 4845 : 4770) / 15);

    TextBox1 = new QPlainTextEdit(this);
    TextBox1->setObjectName(QStringLiteral("TextBox1"));
    TextBox1->setReadOnly(true);
    TextBox1->setTabChangesFocus(true);
    TextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextBox1->setFont(QFont(QStringLiteral("Arial Unicode MS")));
    TextBox1->setToolTip(
        QStringLiteral("Read message displayed and press OK or If <> displayed,  Insert the appropriate number "
                       "displayed inside the <> into the Option Number Field below and press OK."));
    TextBox1->setGeometry(twips(240, 240, 9255, 3495));

    // Text2 stays null in the information window, and Command2_Click() uses that to tell whether
    // there is a number to hand back.
    if (choice) {
        Text2 = new QLineEdit(this);
        Text2->setObjectName(QStringLiteral("Text2"));
        TypedText::guard(Text2);
        Text2->setGeometry(twips(4200, 4080, 2175, 405));
    }
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("OK"));
    Command2->setGeometry(choice ? twips(6960, 4080, 2175, 405) : twips(4320, 3960, 2175, 405));
    if (choice) {
        lblFieldLabel1 = new QLabel(QStringLiteral("Enter Option Number"), this);
        lblFieldLabel1->setObjectName(QStringLiteral("lblFieldLabel1"));
        lblFieldLabel1->setGeometry(twips(2040, 4080, 1965, 390));
        // Tab leads from the message over the number box to OK. Since reaching OK by Tab already
        // confirms, any control placed between the two would change when the number is handed
        // back.
        setTabOrder(TextBox1, Text2);
        setTabOrder(Text2, Command2);
    } else {
        setTabOrder(TextBox1, Command2);
    }

    // Without a number box the playback controls move 1800 twips right and 120 up. Option11 thus
    // lies at 184, 264 pixels in the information window ((960 + 1800) / 15 and (4080 - 120) / 15),
    // and at 64, 272 in the choice window.
    const int dx = choice ? 0 : 1800;
    const int dy = choice ? 0 : -120;
    Option11 = pictureOption(this, QStringLiteral("Option11"), QStyle::SP_MediaPlay,
                             QStringLiteral("Play back Translated Audio File"));
    Option11->setGeometry(twips(960 + dx, 4080 + dy, 375, 320));
    // The caller ticks the availability boxes.
    CheckBox7 = entryview::makeAvailabilityBox(this, QStringLiteral("CheckBox7"),
                                             QStringLiteral("Indicates Availability of audio File"));
    CheckBox7->setGeometry(twips(1035 + dx, 4410 + dy, 255, 255));
    Option12 = pictureOption(this, QStringLiteral("Option12"), QStyle::SP_MediaSeekForward,
                             QStringLiteral("Play back Translated Dialogue File"));
    Option12->setGeometry(twips(1485 + dx, 4095 + dy, 375, 320));
    CheckBox8 = entryview::makeAvailabilityBox(this, QStringLiteral("CheckBox8"),
                                             QStringLiteral("Indicates Availability of Dialogue audio File"));
    CheckBox8->setGeometry(twips(1560 + dx, 4410 + dy, 255, 255));

    // Focus given by the user confirms; focus the window gives itself does not.
    new UserFocusAction(Command2, [this] { Command2_Click(); });
    connect(Command2, &QPushButton::clicked, this, &TranslationWindow::Command2_Click);
    connect(Option11, &QToolButton::clicked, this, &TranslationWindow::Option11_Click);
    connect(Option12, &QToolButton::clicked, this, &TranslationWindow::Option12_Click);
}

// The entry view and its buttons, below the area shown at the opening size.
void TranslationWindow::buildEntryArea() {
    entryArea_ = new QWidget(this);
    entryArea_->setObjectName(QStringLiteral("EntryArea"));
    auto* col = new QVBoxLayout(entryArea_);

    auto* searches = new QGridLayout();
    auto* playLabel = new QLabel(QStringLiteral("Play Audio"), entryArea_);
    searches->addWidget(playLabel, 0, 0);
    Option1 = plainOption(entryArea_, QStringLiteral("Option1"));
    searches->addWidget(Option1, 1, 0);
    // The table holds the addresses of the member pointers, so the loop below fills Option5 to
    // Option8 themselves. The name becomes the object name, the caption the label above the
    // button.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } langs[] = {{&Option5, "Option5", "Yoruba"},
                 {&Option6, "Option6", "Ibo"},
                 {&Option7, "Option7", "Hausa"},
                 {&Option8, "Option8", "Other_Lang"}};
    // Column 0 belongs to the replay button. The four searches take columns 1 to 4, and c carries
    // on from there, so the neutral buttons get columns 5 to 9.
    int c = 1;
    for (const auto& l : langs) {
        *l.button = pictureOption(entryArea_, QString::fromLatin1(l.name), QStyle::SP_FileDialogContentsView, {});
        searches->addWidget(new QLabel(QString::fromLatin1(l.caption), entryArea_), 0, c, Qt::AlignCenter);
        searches->addWidget(*l.button, 1, c, Qt::AlignCenter);
        ++c;
    }
    // The two arrays run in parallel: a button and its name must stand at the same index, and the
    // loop's limit of 5 must match their length. Their order is the order on screen, from left to
    // right.
    QRadioButton** neutral[] = {&Option2, &Option3, &Option4, &Option9, &Option10};
    const char* neutralNames[] = {"Option2", "Option3", "Option4", "Option9", "Option10"};
    auto* otherLang = new QLabel(QStringLiteral("Other Lang"), entryArea_);
    otherLang->setObjectName(QStringLiteral("lblOtherLang"));
    // c is 5 here, so the label stands above the first neutral button, Option2.
    searches->addWidget(otherLang, 0, c);
    for (int i = 0; i < 5; ++i) {
        *neutral[i] = plainOption(entryArea_, QString::fromLatin1(neutralNames[i]));
        searches->addWidget(*neutral[i], 1, c++);
    }
    col->addLayout(searches);
    // The line under the audio buttons.
    auto* line = new QFrame(entryArea_);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    col->addWidget(line);

    auto* listRow = new QHBoxLayout();
    // The call also fills in DataList1Model, which DataList1_Click() needs together with the list
    // to move the current row.
    DataList1 = entryview::makeEntryList(entryArea_, &DataList1Model);
    DataList1->setMinimumHeight(120);
    listRow->addWidget(DataList1, 1);
    Command1 = plainButton(entryArea_, QStringLiteral("Command1"), QStringLiteral("Find Next"));
    listRow->addWidget(Command1, 0, Qt::AlignTop);
    col->addLayout(listRow);

    Fields = new entryview::EntryFields(true, entryArea_);
    col->addWidget(Fields);

    // The window has no layout of its own, so this area is placed by hand, 10 pixels below the
    // opening height: at 333 in the choice window and 328 in the information window. It stays out
    // of sight until the user enlarges the window. The size is computed once from the controls
    // present now, with 200 pixels added to their height.
    entryArea_->setGeometry(0, height() + 10, width(), entryArea_->sizeHint().height() + 200);

    mmcAudio = newMmcAudio(this);

    // Option2, Option3, Option4, Option9 and Option10 get no handler here, so two of them can take
    // the focus after playback without starting anything.
    connect(Option1, &QRadioButton::clicked, this, &TranslationWindow::Option1_Click);
    connect(Option5, &QToolButton::clicked, this, &TranslationWindow::Option5_Click);
    connect(Option6, &QToolButton::clicked, this, &TranslationWindow::Option6_Click);
    connect(Option7, &QToolButton::clicked, this, &TranslationWindow::Option7_Click);
    connect(Option8, &QToolButton::clicked, this, &TranslationWindow::Option8_Click);
    connect(Command1, &QPushButton::clicked, this, &TranslationWindow::Command1_Click);
    connect(DataList1, &QListView::clicked, this, &TranslationWindow::DataList1_Click);
}

media::MediaWindow TranslationWindow::mediaWindow() {
    media::MediaWindow w;
    w.mmc = mmcAudio;
    // The callback captures the window, so the returned value must not be used after the window is
    // gone.
    w.focusSink = [this] { Option4->setFocus(Qt::OtherFocusReason); };
    return w;
}

translation::EntrySound& TranslationWindow::entrySound() {
    // Made on first use and then kept, so later calls share one object. It holds on to the
    // recordset and the message box service it was given, and its focus callback points back to
    // this window, which owns it.
    if (!sound_)
        sound_ = std::make_unique<translation::EntrySound>(
            app().data().rsCommand1(), app().programFolder(), ui(), [this] { Option4->setFocus(Qt::OtherFocusReason); },
            Sound_Recorder_Launch);
    return *sound_;
}

// ---- OK and the hand-back ------------------------------------------------------------

void TranslationWindow::Command2_Click() {
    // A click gives OK the focus as well: the action runs once.
    if (okRunning_) return;
    // The flag is not reset: the window is unloaded right after, and the next use loads a new one.
    okRunning_ = true;
    // The information window has no number box: its OK hands back "".
    run_.main.Multi_Choice = Text2 ? Text2->text() : QString();
    // Closing the window without OK does not touch this flag here, so it has to be false before a
    // showing for its value to mean anything afterwards.
    if (kind_ == Kind::Choice) app().state<TranslationWindowState>().choiceConfirmed = true;
    // This comes last because the window may be gone afterwards; the hand-back must be complete by
    // then.
    unloadOnce();
}

void TranslationWindow::Form_KeyUp(int KeyCode) {
    if (KeyCode != 13) return;
    // Enter moves the focus to OK, which confirms.
    Command2->setFocus(Qt::ShortcutFocusReason);
    // The focus change may have run the OK action already, and okRunning_ then makes this call do
    // nothing. The call is needed when OK had the focus before, because then no focus change takes
    // place.
    Command2_Click();
}

// Enter confirms when it is let go, but only when it was pressed here too:
// the Enter that answered a message box must not close the window beneath.
bool TranslationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Repeats from a held key are skipped, as a repeated release would confirm while Enter is
        // still down. Qt reports the main key as Key_Return and the one on the number pad as
        // Key_Enter, so both are tested.
        if (!k->isAutoRepeat() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (event->type() == QEvent::KeyPress) {
                enterDown_ = true;
            } else if (enterDown_) {
                // Cleared before the action runs. A key event that a control does not accept is
                // passed on to its parent, which is watched too, so the same release can arrive
                // here again; it then finds the flag false and does nothing.
                enterDown_ = false;
                Form_KeyUp(13);
            }
        }
    }
    // Enter is only observed here: the event still goes on to the control it was meant for.
    return QDialog::eventFilter(watched, event);
}

// Escape and the close button arrive here through QDialog::reject(). Command2_Click() takes no
// part in that, so Multi_Choice keeps the value it had before.
void TranslationWindow::done(int r) {
    QDialog::done(r);
    unloadOnce();
}

void TranslationWindow::unloadOnce() {
    if (unloading_) return;
    // Set before the call, because unloadSelf() may close the window, which leads through done()
    // back to this method. Without the flag the unloading would start a second time.
    unloading_ = true;
    unloadSelf();
}

// ---- the entry list ------------------------------------------------------------------

// The clicked entry becomes the current row. The main window's list follows
// the current row, so its selected entry is the clicked one as well.
void TranslationWindow::DataList1_Click() { entryview::entryListClick(DataList1, DataList1Model); }

// ---- media ---------------------------------------------------------------------------

void TranslationWindow::Option11_Click() {
    media::EntryMedia media(media::MediaContext::fromRun());
    // The path is read at the moment of the click, so the button plays what the last look-up left.
    // It does not depend on CheckBox7: playTranslatedAudio() checks for the file itself.
    translation::playTranslatedAudio(media, run_.main.Langfilepath, mediaWindow());
}

void TranslationWindow::Option12_Click() {
    media::EntryMedia media(media::MediaContext::fromRun());
    // Langfilepath2 holds the dialogue's path; otherwise this works like Option11_Click().
    translation::playTranslatedAudio(media, run_.main.Langfilepath2, mediaWindow());
}

void TranslationWindow::Option1_Click() {
    entryview::replaySound(Lang::Yoruba, [this] { Option9->setFocus(Qt::OtherFocusReason); });
}

void TranslationWindow::audioSearch(Lang lang) {
    translation::SearchBox box{entryview::mainSearchBoxText, entryview::setMainSearchBoxText};
    // The search object lives for this one call, while the entry-sound object it refers to belongs
    // to the window. The result is dropped, since nothing in the window depends on how the walk
    // ended.
    translation::TranslationAudioSearch(entryview::windowLoopContext(), box, entrySound(), Sound_Recorder_Launch).run(lang);
}

void TranslationWindow::Option5_Click() { audioSearch(Lang::Yoruba); }
void TranslationWindow::Option6_Click() { audioSearch(Lang::Ibo); }
void TranslationWindow::Option7_Click() { audioSearch(Lang::Hausa); }
void TranslationWindow::Option8_Click() { audioSearch(Lang::MyLang); }

}  // namespace orv
