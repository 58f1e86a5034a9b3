#pragma once

#include <QString>
#include <functional>

#include "media/EntryMedia.h"
#include "dictionary/Languages.h"

namespace orv {

class Ui;

namespace db {
class Recordset;
}

namespace translation {

// The playback buttons of the translation windows: plays the recording at
// `stored` (TranslationHandBack::Langfilepath or Langfilepath2, left by the last
// lookup of the translation from English) through the window's control.
// The buttons never record: a missing file only brings a question and, on
// Yes, the reminder to record it after the translation.
media::MediaResult playTranslatedAudio(media::EntryMedia& media, const QString& stored, const media::MediaWindow& window);

// Opens the sound recorder on a stored path; Sound_Recorder_Launch in the
// program, a fake in tests.
using RecorderLaunch = std::function<void(const QString& stored)>;

// The entry-sound operations of the translation windows (Speak_Yoruba_Sound
// and its twins): open the current entry's pronunciation in the sound
// recorder or, when it is missing and the user agrees, lay the blank
// recording down there so that it can be recorded. They never write the
// entry row and never replace a recording that exists. Failures (no current
// entry, an empty sound path, a missing language folder, a recorder that
// cannot start) are raised to the caller as AppError.
class EntrySound {
public:
    EntrySound(db::Recordset& rs, QString programFolder, Ui& ui, std::function<void()> focusSink,
               RecorderLaunch launch);

    // Yoruba makes the file and starts nothing (its caller starts the
    // recorder itself); Ibo, Hausa and MyLang start the recorder on it.
    void speak(Lang lang);

private:
    void focus() const;

    db::Recordset& rs_;
    QString programFolder_;
    Ui& ui_;
    std::function<void()> focusSink_;
    RecorderLaunch launch_;
};

}  // namespace translation
}  // namespace orv
