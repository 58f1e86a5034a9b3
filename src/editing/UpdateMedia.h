#pragma once

#include "dictionary/Availability.h"
#include "dictionary/Languages.h"
#include "editing/UpdateForm.h"
#include "media/EntryMedia.h"

namespace orv {

class Ui;

namespace editing {

// The maintenance window's fourteen audio and multimedia buttons. They only
// add or replace media of the edited entry and commit that at once, apart
// from the window's save: each asks its question, then records in the
// recording window, opens the sound recorder (MyLang) or imports a file, by
// the shared media steps (the file first, then the path and "YES"; a
// recording never replaced by the blank template). Every way ends with the
// focus on the window's neutral button.
//
// Returns Declined when the user said No, the step's result otherwise;
// `button` must be one of Option1..Option15 other than Option4 (any other
// control raises AppError 5). The buttons' columns, folders and questions
// are the maintenance window's rows of the media button table.
media::MediaResult updateMediaButton(Ctl button, const media::MediaWindow& window, media::EntryMedia& media, Ui& ui);

// The language and media kind a button serves, which give it its picture and
// tool tip from the media button table; the same controls raise as above.
struct UpdateMediaKey {
    Lang lang;
    MediaKind kind;
};
UpdateMediaKey updateMediaKey(Ctl button);

}  // namespace editing
}  // namespace orv
