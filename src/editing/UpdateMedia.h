#pragma once

#include "media/EntryMedia.h"
#include "editing/UpdateForm.h"

namespace orv {

// The maintenance window's fourteen audio and multimedia buttons. They only
// add or replace media of the edited entry and commit that at once, apart
// from the window's save: each asks its question, then records in the
// recording window, opens the sound recorder (MyLang) or imports a file, by
// the shared media steps (the file first, then the path and "YES"; a
// recording never replaced by the blank template). Every way ends with the
// focus on the window's neutral button.
//
// Returns Declined when the user said No, the step's result otherwise;
// `button` must be one of Option1..Option15 other than Option4.
MediaResult updateMediaButton(Ctl button, const MediaWindow& window);

}  // namespace orv
