#pragma once

#include <QIcon>
#include <QString>

#include "dictionary/Availability.h"
#include "dictionary/Languages.h"
#include "media/EntryMedia.h"

namespace orv {

namespace media {

// The windows whose media buttons share one table. The main window words a
// few of its buttons differently and lets two of them do a step more; the
// maintenance window asks its own shorter questions under its own title and
// spells a few folders and one file name its own way.
enum class MediaButtonWindow { Main, Result, Maintenance };

// The media buttons of an entry, keyed by language and media kind: which
// columns, folder and file name each one uses and what it asks when its file
// is missing. The table is built from the language descriptions; what the
// windows or the languages spell differently is data of the table.
//
// A key with no button (MyLang has no multimedia, and its recordings open in
// the sound recorder) is a caller's mistake and raises AppError 5.

// A recording played through the window's multimedia control and recorded
// in the recording window: Audio or Dialogue of English, Yoruba, Ibo, Hausa.
AudioMediaSpec audioButtonSpec(MediaButtonWindow window, Lang lang, MediaKind kind);

// A multimedia file shown or opened, imported when missing: English, Yoruba,
// Ibo, Hausa.
MultimediaSpec multimediaButtonSpec(MediaButtonWindow window, Lang lang);

// A recording opened in the sound recorder: both recordings of MyLang, and
// the pronunciations of Yoruba, Ibo and Hausa (the result windows' sound
// recorder steps).
RecorderMediaSpec recorderButtonSpec(MediaButtonWindow window, Lang lang, MediaKind kind);

// What a button shows in place of a caption: one picture per media kind, the
// same in every window (MediaButtonIcon.cpp).
QIcon mediaButtonIcon(MediaKind kind);
constexpr int kMediaButtonIconSize = 28;

// The tool tip of a window's button. The main and result windows say
// "Play/Record ..." and "Play/Import ..."; the maintenance window, whose
// buttons only record and import, says "Add/Update ..." for its recordings.
// A key without a button raises, as above.
QString mediaButtonToolTip(MediaButtonWindow window, Lang lang, MediaKind kind);

}  // namespace media
}  // namespace orv
