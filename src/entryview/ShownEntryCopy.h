#pragma once

#include <QString>

namespace orv {

// The main window's copy of the shown entry for the maintenance window (part
// of its public variables): the result window takes it, the maintenance
// window's openers, Load Copy, add and save read and clear it.
struct ShownEntryCopy {
    QString GVENG_TRIM;
    QString GVYoruba_words;
    QString GVIbo_words;
    QString GVHausa_words;
    QString GVMyLang_words;
    QString GVEng_desc;
    QString GVLess_Category;
    QString GVCatorder;
    QString Rec_add_Indicator;  // "YES" once the maintenance window's add created the shown entry
    QString GV_CopyADD;         // "YES" lets the maintenance window's Load Copy act
    QString DELETE_PROCESS;     // "YES": the save of a delete layout deletes its entry
};

}  // namespace orv
