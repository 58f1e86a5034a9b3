#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "dictionary/Languages.h"
#include "media/AudioSearchLoop.h"
#include "translation/TranslationWindowMedia.h"

namespace orv::translation {

// The main window's search box, read at the start of a search and written
// back on every way out.
struct SearchBox {
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
};

// The audio search of the translation windows (their Yoruba, Igbo, Hausa and
// MyLang buttons): walks the entries whose translation in the language
// matches the search box, and at each one offers its pronunciation in the
// sound recorder or, when it is missing, to make it through the window's
// entry-sound operation. The text is passed to the find as a value ("%" and
// "*" stand for any run of characters), so no text can change what is
// searched; apostrophes and quotes are still refused with the old messages.
class TranslationAudioSearch {
public:
    TranslationAudioSearch(media::AudioLoopContext context, SearchBox box, EntrySound& sound, RecorderLaunch launch);

    // Runs the search to its end. Nothing when the text was refused,
    // otherwise how the walk ended.
    std::optional<media::LoopEnd> run(Lang lang);

private:
    media::AudioLoopContext ctx_;
    SearchBox box_;
    EntrySound& sound_;
    RecorderLaunch launch_;
};

}  // namespace orv::translation
