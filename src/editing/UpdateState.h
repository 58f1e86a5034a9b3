#pragma once

#include <QString>
#include <array>

#include "text/KeyWriters.h"

namespace orv {

// Public variables of the maintenance window `Update`. They outlast the
// window itself: openers set them before showing it, and the save and the
// reverse upkeep read them. The key writers below this window see only their
// own part (text::KeyWriterState); the file the recording window opens is
// the media layer's (RecordingFile::AUDIODATA).
struct UpdateState : text::KeyWriterState {
    // Working copy of the edited entry, rebuilt at every activation.
    QString Eng_Sentence_words;
    QString Yoruba_words;
    QString Ibo_words;
    QString Hausa_words;
    QString MyLang_words;
    QString Lession_Category_words;
    QString Eng_desc;
    QString catorder;
    qint16 cat_order_num = 0;

    // The current row's stored columns, read at every activation: the old
    // values of the save and of the reverse upkeep.
    QString UPENG_TRIM;
    QString UPYoruba_words;
    QString UPIbo_words;
    QString UPHausa_words;
    QString UPMyLang_words;
    QString UPLess_Category;
    QString UPEng_desc;
    QString UPCatorder;

    // Pad copies: a language's working text as it was when its keyboard
    // opened. Only copies taken by this window's keyboard buttons during the
    // current showing count (padCopyTaken, cleared by every opener); the quiz
    // window's keyboard also writes Yoruba_cap, which never counts.
    QString Yoruba_cap;
    QString Ibo_cap;
    QString Hausa_cap;
    std::array<bool, 3> padCopyTaken{};  // Yoruba, Ibo, Hausa

    // Edit flags ("YES"/"NO"/"").
    QString Add_Indicator;       // the shown entry was just added; cleared by activation
    QString Add_Indicator_test;  // "YES" from the add until a save ends
    // Add_Process_test: "YES" while the add runs; the key writers then skip the row.
    QString Lifestyle_info;      // "YES" for an entry kept without translations
    QString Stop_error;          // lets the VovuRerez-mode notice appear once
    QString error_indicator;     // the save began with translations
    QString English_Update_only;

    // txtYoruba_bakup ... txtHausa_Asc77: the texts as the save stored them,
    // in KeyWriterState.

    // Meaning lists the reverse upkeep keeps for an old word; the openers clear them.
    QString Yoruba_Eng_hash;
    QString Ibo_Eng_hash;
    QString hausa_Eng_hash;

    QString catedata;   // category of the walk the window was opened from

    // The entry the window edits (its EngID), kept so that a row the main
    // window moves to while the window is open is never written instead;
    // 0 when the window edits nothing.
    qint64 editedEngID = 0;
    // Cancel leaves settings for the next opening (see applyCancelSettings).
    bool cancelSettingsPending = false;
    // True while the save runs: activation then waits.
    bool saving = false;
};

}  // namespace orv
