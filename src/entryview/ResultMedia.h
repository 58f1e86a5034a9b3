#pragma once

#include <QString>
#include <functional>

#include "dictionary/Languages.h"
#include "media/AudioSearchLoop.h"
#include "media/EntryMedia.h"

class QLineEdit;

namespace orv::entryview {

enum class Recording { Pronunciation, Dialogue };

// The result window's rows of the media button table (MediaButtonTable.h).
media::AudioMediaSpec resultAudioSpec(Lang lang, Recording kind);
media::MultimediaSpec resultMultimediaSpec(Lang lang);
media::RecorderMediaSpec recorderSpec(Lang lang);

// PlayRecord_<Lang>_Sound of the result windows: opens the entry's
// pronunciation in `lang` in the sound recorder; a missing one is offered
// for recording ("No Audio Data Found, RECORD Yoruba audio File?") and made
// from the blank template first. `focus` moves the focus to the window's
// neutral button.
media::MediaResult playOrRecordSound(Lang lang, const std::function<void()>& focus);

// Replay_Yoruba_Sound and its twins: opens the entry's pronunciation in the
// sound recorder for as long as the user asks "Do you want to replay Audio?".
void replaySound(Lang lang, const std::function<void()>& focus);

// The twelve availability methods in their order (Yoruba, English, Ibo,
// Hausa), each on its own: one that fails (no current row) does not keep
// the others from running.
void refreshAvailabilityQuietly();

// The audio searches of windows made without a ResultContext (the
// translation windows) run on the run's entry recordset, Ui and program
// folder; the result windows use their own context's loopContext().
media::AudioLoopContext windowLoopContext();

// The main window's search box `Text3`; null when the main window is not
// loaded or has no such box.
QLineEdit* mainSearchBox();
QString mainSearchBoxText();
void setMainSearchBoxText(const QString& text);

}  // namespace orv::entryview
