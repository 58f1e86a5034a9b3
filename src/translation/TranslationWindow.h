#pragma once

#include <QDialog>

#include "media/EntryMedia.h"
#include "dictionary/Forms.h"
#include "dictionary/Languages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv {

class EntryListModel;
class MciDevice;
struct PictureHandover;
struct TranslationHandBack;
struct WindowServices;

// What the translation windows work on besides their own state, handed in by
// the prompts that show them (installed by the program's wiring): the parts
// of the main window's public variables they use (the translation hand-back:
// Multi_Choice, Langfilepath, Langfilepath2; the picture hand-over:
// Multimedia99) and the run's services (the maintenance window, the main
// window's Yoruba search).
struct TranslationWindowRun {
    TranslationHandBack& main;
    PictureHandover& picture;
    const WindowServices& services;
};

namespace entryview {
class EntryFields;
}

namespace translation {
class EntrySound;
}

// Public variables of the translation windows that outlast them.
struct TranslationWindowState {
    // The English phrase whose translation the information window shows; set
    // by the translation from English, read by nothing in the window.
    QString Englishlangtran;
    // Whether the choice window's last showing ended by OK.
    bool choiceConfirmed = false;
};

// The one design of the two translation windows, "Language Translation
// Information": a message (`TextBox1`), the playback buttons of the
// translated entry's pronunciation and dialogue with their availability
// boxes, and OK (`Command2`); the choice window adds the number box `Text2`.
// Below the area shown at the opening size lie the entry view bound to the
// shared recordset with its list, the recorder replay and the four audio
// searches; the information window adds the "Update" and "Add" buttons and
// the Yoruba multimedia button there.
//
// OK (a click, or focus the user gave it: Tab, Enter, a click) stores the
// number box's text exactly as typed in TranslationHandBack::Multi_Choice and unloads
// the window; every other way out unloads it without a hand-back.
class TranslationWindow : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    enum class Kind { Information, Choice };

    static const QString kCaption;

    Kind kind() const { return kind_; }

    // What the caller shows: the message and the two availability boxes
    // (CheckBox7 the pronunciation, CheckBox8 the dialogue).
    void setMessage(const QString& text);
    void setAudioAvailable(bool available);
    void setDialogueAvailable(bool available);
    bool audioAvailable() const;
    bool dialogueAvailable() const;

private:
    // The OK action; the keys that lead to it are Form_KeyUp's.
    void Command2_Click();
    void Command1_Click() {}  // "Find Next" does nothing
    void DataList1_Click();

    // Playback of the translated entry's pronunciation and dialogue.
    void Option11_Click();
    void Option12_Click();

    // The current entry's Yoruba pronunciation in the sound recorder, for as
    // long as the user asks to replay it.
    void Option1_Click();

    // The audio searches of the current search box text.
    void Option5_Click();  // Yoruba
    void Option6_Click();  // Ibo
    void Option7_Click();  // Hausa
    void Option8_Click();  // Other Lang

    // The controls, by their object names.
    // ---- shown at the opening size ----
    QPlainTextEdit* TextBox1 = nullptr;  // the caller's message
    QToolButton* Option11 = nullptr;     // play the translated pronunciation
    QCheckBox* CheckBox7 = nullptr;      // ticked by the caller: the pronunciation exists
    QToolButton* Option12 = nullptr;     // play the translated dialogue
    QCheckBox* CheckBox8 = nullptr;      // ticked by the caller: the dialogue exists
    QLabel* lblFieldLabel1 = nullptr;    // "Enter Option Number" (choice window)
    QLineEdit* Text2 = nullptr;          // the number box (choice window)
    QPushButton* Command2 = nullptr;     // "OK"

    // ---- beyond the opening size ----
    QPushButton* Command1 = nullptr;  // "Find Next"
    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    entryview::EntryFields* Fields = nullptr;  // txtEngID, txtEnglish, ... with their labels
    QRadioButton* Option1 = nullptr;         // recorder replay
    QToolButton* Option5 = nullptr;          // audio search: Yoruba
    QToolButton* Option6 = nullptr;          // Ibo
    QToolButton* Option7 = nullptr;          // Hausa
    QToolButton* Option8 = nullptr;          // Other Lang
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;  // neutral: the media buttons leave the focus here
    QRadioButton* Option9 = nullptr;  // neutral: the replay leaves the focus here
    QRadioButton* Option10 = nullptr;

protected:
    TranslationWindow(Kind kind, BusyCounter& busy, const QString& name, const TranslationWindowRun& run);
    ~TranslationWindow() override;

    const TranslationWindowRun& run() const { return run_; }

    // Where the further controls of a variant go.
    QWidget* entryArea() const { return entryArea_; }
    media::MediaWindow mediaWindow();
    translation::EntrySound& entrySound();

    // Closes and unloads this window; the next use loads a new one.
    virtual void unloadSelf() = 0;

    // Enter (13) confirms through OK.
    void Form_KeyUp(int KeyCode);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

    // The window's multimedia control; the information window stops it
    // before the entry is edited.
    MciDevice* mmcAudio = nullptr;

private:
    void buildMessageArea();
    void buildEntryArea();
    void audioSearch(Lang lang);
    void unloadOnce();

    Kind kind_;
    TranslationWindowRun run_;
    QWidget* entryArea_ = nullptr;
    std::unique_ptr<translation::EntrySound> sound_;
    bool okRunning_ = false;
    bool enterDown_ = false;
    bool unloading_ = false;
};

}  // namespace orv

namespace orv {

// Unloads `w` from its shared slot; a second instance that was shown over
// the shared one (a message due while that one is open) is closed on its own.
template <typename W>
void unloadTranslationWindow(W* w) {
    if (form<W>().loaded() == w) {
        form<W>().unload();
    } else {
        w->close();
        w->deleteLater();
    }
}

}  // namespace orv
