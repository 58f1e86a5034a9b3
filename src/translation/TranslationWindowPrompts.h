#pragma once

#include "dictionary/TranslationPrompts.h"
#include "translation/TranslationWindow.h"

namespace orv {

// The translation prompts over the two translation windows: each message is
// shown modally in the information or the choice window. A message that is
// due while the information window is already open (the maintenance window
// opened from it saves and reports) gets a window of its own over it, so
// neither message is lost.
class TranslationWindowPrompts : public TranslationPrompts {
public:
    explicit TranslationWindowPrompts(const TranslationWindowRun& run) : run_(run) {}

    void info(const QString& message, const PromptAudio& audio = {}) override;
    std::optional<QString> choice(const QString& message, const PromptAudio& audio = {}) override;

private:
    TranslationWindowRun run_;
};

struct WindowServices;

// Makes the translation windows, over the parts of the main window's public
// variables they use and the run's services, the run's translation prompts
// (WindowServices::translationPrompts).
void installTranslationPrompts(WindowServices& services, TranslationHandBack& main, PictureHandover& picture);

}  // namespace orv
