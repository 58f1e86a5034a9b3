#pragma once

#include "translation/TranslationWindow.h"

namespace orv {

class PictureBox;

// The information window: shows one message of a translation step or of the
// reverse upkeep and waits for OK. Beyond its opening size it can open the
// current entry in the maintenance window and show or import the entry's
// Yoruba multimedia file.
class Language_Translation_info_only : public TranslationWindow {
    Q_OBJECT
public:
    explicit Language_Translation_info_only(const TranslationWindowRun& run);

    void Form_Load() {}

    // The English phrase whose translation the window shows.
    static QString& Englishlangtran() { return app().state<TranslationWindowState>().Englishlangtran; }

private:
    void Command3_Click();  // "Update": the current entry in the maintenance window
    void Command4_Click();  // "Add": a new entry in the maintenance window
    void Option13_Click();  // Yoruba multimedia: show, open or import
    // Shows the picture named by PictureHandover::Multimedia99 in `Picture1`,
    // bringing it into view; an empty name clears it.
    void Show_Multimedia_Picture();

    // The further controls, by their object names.
    QPushButton* Command3 = nullptr;  // "Update"
    QPushButton* Command4 = nullptr;  // "Add"
    QToolButton* Option13 = nullptr;  // "Play/Import Multimedia File for Yoruba"
    QCheckBox* CheckBox9 = nullptr;   // its availability box
    PictureBox* Picture1 = nullptr;

protected:
    void unloadSelf() override { unloadTranslationWindow(this); }
};

}  // namespace orv
