#pragma once

#include <QString>
#include <optional>

namespace orv {

// What a caller prepares before a message about one translated entry: the
// availability ticks of the two playback buttons and the English phrase the
// information window shows (its public Englishlangtran). Unset members leave
// the windows as they are.
struct PromptAudio {
    std::optional<bool> audioAvailable;     // CheckBox7 of both windows
    std::optional<bool> dialogueAvailable;  // CheckBox8 of both windows
    std::optional<QString> englishPhrase;   // Englishlangtran
};

// The two exchanges through which the translations and the reverse upkeep
// talk to the user, one message per step: the information window
// (Translation_Info_Prompt) and the numbered-choice window
// (Translation_Choice_Prompt). The real service shows the modal windows;
// tests install a scripted one. Engines take it from their constructor.
class TranslationPrompts {
public:
    virtual ~TranslationPrompts() = default;

    // Shows `message` in the information window and returns when it closed,
    // by OK or otherwise.
    virtual void info(const QString& message, const PromptAudio& audio = {}) = 0;

    // Shows `message` in the choice window with an empty number box.
    // Multi_Choice is cleared before the showing; OK stores the number box's
    // text in it exactly as typed (no trimming) and returns it. Any other
    // close returns nothing and never reuses an earlier choice.
    virtual std::optional<QString> choice(const QString& message, const PromptAudio& audio = {}) = 0;
};

}  // namespace orv
