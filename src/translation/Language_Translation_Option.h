#pragma once

#include "translation/TranslationWindow.h"

namespace orv {

// The choice window: the message lists numbered alternatives, the user types
// a number into `Text2` and OK hands it back in TranslationHandBack::Multi_Choice.
class Language_Translation_Option : public TranslationWindow {
    Q_OBJECT
public:
    explicit Language_Translation_Option(const TranslationWindowRun& run);

    void Form_Load() {}

private:
    // Enter in the number box confirms.
    void Text2_KeyUp(int KeyCode) { Form_KeyUp(KeyCode); }

protected:
    void unloadSelf() override { unloadTranslationWindow(this); }
};

}  // namespace orv
