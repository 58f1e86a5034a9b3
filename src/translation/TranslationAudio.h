#pragma once

#include <QString>
#include <optional>

#include "dictionary/Availability.h"
#include "dictionary/Languages.h"
#include "dictionary/TranslationPrompts.h"

namespace orv {

class DataEnvironment;
struct TranslationHandBack;

namespace translation {

// The recordings of the entry a translation from English is about to show:
// the pronunciation and the dialogue in the target language. The stored
// paths go into the main window's `Langfilepath` and `Langfilepath2`, which
// the translation windows' play buttons use, and their availability ticks
// the windows' two boxes.
class TranslationAudio {
public:
    TranslationAudio(DataEnvironment& data, QString programFolder, TranslationHandBack& state);

    // Yoruba_audio_trans (Audio) and Yoruba_audio_trans_dialogue (Dialogue):
    // reads the recording column of `lang` from the entry whose English is
    // `Englislangtrans`, keeps the stored path, and returns whether that
    // file exists. An entry without a path, or no such entry, leaves an
    // empty path and counts as missing.
    bool lookUp(Lang lang, MediaKind kind);

    // What a translation does before it shows a phrase of `english` with its
    // translation: `Englislangtrans` := english and both look-ups.
    PromptAudio prepare(Lang lang, const QString& english);

    // The language `langindicator` names, for the three languages that have
    // recordings in the translation windows.
    static std::optional<Lang> languageOf(const QString& langindicator);

private:
    DataEnvironment& data_;
    QString programFolder_;
    TranslationHandBack& state_;
};

}  // namespace translation
}  // namespace orv
