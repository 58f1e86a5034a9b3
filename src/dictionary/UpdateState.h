#pragma once

#include <QString>

namespace orv {

// Public variables of the maintenance window `Update`. They outlast the
// window itself: openers set them before showing it, and the key writers,
// recording steps and reverse upkeep read them.
struct UpdateState {
    QString AUDIODATA;         // full path of the WAV file the recording window opens
    QString Add_Process_test;  // "YES" while the add runs; the key writers then skip the row
    QString txtYoruba_bakup;
    QString txtIbo_bakup;
    QString txtHausa_bakup;
    QString txtYoruba_Asc77;  // folded text without apostrophes
    QString txtIbo_Asc77;
    QString txtHausa_Asc77;
    QString Lifestyle_info;  // "YES" for an entry kept without translations
    QString catedata;        // category of the walk the window was opened from
};

}  // namespace orv
