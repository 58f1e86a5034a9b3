#pragma once

#include "dictionary/TranslationPrompts.h"

namespace orv {

// The translation prompts over the two translation windows: each message is
// shown modally in the information or the choice window. A message that is
// due while the information window is already open (the maintenance window
// opened from it saves and reports) gets a window of its own over it, so
// neither message is lost.
class TranslationWindowPrompts : public TranslationPrompts {
public:
    void info(const QString& message, const PromptAudio& audio = {}) override;
    std::optional<QString> choice(const QString& message, const PromptAudio& audio = {}) override;
};

struct WindowServices;

// Makes the translation windows the run's translation prompts
// (WindowServices::translationPrompts).
void installTranslationPrompts(WindowServices& services);

}  // namespace orv
