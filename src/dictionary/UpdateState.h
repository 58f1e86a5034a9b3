#pragma once

#include <QString>
#include <array>

namespace orv {

// Public variables of the maintenance window `Update`. They outlast the
// window itself: openers set them before showing it, and the key writers,
// recording steps, the save and the reverse upkeep read them.
struct UpdateState {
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
    QString Add_Process_test;    // "YES" while the add runs; the key writers then skip the row
    QString Lifestyle_info;      // "YES" for an entry kept without translations
    QString Stop_error;          // lets the VovuRerez-mode notice appear once
    QString error_indicator;     // the save began with translations
    QString English_Update_only;

    // Texts as the save stored them; read by the key writers and the upkeep.
    QString txtYoruba_bakup;
    QString txtIbo_bakup;
    QString txtHausa_bakup;
    QString txtYoruba_Asc77;  // folded text without apostrophes
    QString txtIbo_Asc77;
    QString txtHausa_Asc77;

    // Meaning lists the reverse upkeep keeps for an old word; the openers clear them.
    QString Yoruba_Eng_hash;
    QString Ibo_Eng_hash;
    QString hausa_Eng_hash;

    QString AUDIODATA;  // full path of the WAV file the recording window opens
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
