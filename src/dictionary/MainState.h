#pragma once

#include <QString>

namespace orv {

// Public variables of the main window `frmDataEnv`. They hold the state of a
// run that the other windows read and write: the search hand-back, the
// picture to show, the quiz, the copy of the entry the maintenance window
// was opened on, and the import's chosen file.
struct MainState {
    // Picture and media
    QString exttest;             // language tag of the running search, or a file extension
    QString Multimedia99;        // full path of the picture to show, or ""
    QString Do_not_display_pic;  // "Yes": the result window skips its picture display
    QString English_Vfile;       // chosen import file: name only
    QString English_Vpath_name;  // chosen import file: full path
    QString file_cancel;

    // Search
    QString FindNext;         // "NO" / "YES" / "END"
    QString edit999_text;     // the cleaned search text
    QString original_data99;  // the search box text as typed
    QString category_data;

    // Translation
    QString Multi_Choice;
    // A statement file's text for Run_English1_File_SQL; nothing sets it.
    QString English1_file;
    QString key_search;
    QString key_translation;
    QString Store_Translation_Data;  // the translation field as the user typed it
    QString ENGCAPTURE;              // the same with its signs as marker words
    // Stored paths of the pronunciation and the dialogue of the entry whose
    // translation is being shown; the translation windows play them.
    QString Langfilepath;
    QString Langfilepath2;

    // Quiz
    QString Quiz_mode = QStringLiteral("NO");
    QString Quiz_mode_Yoruba;
    QString Quiz_mode_Ibo;
    QString Quiz_mode_Hausa;
    int Quiz_Correct = 0;
    int Quiz_Wrong = 0;

    // Copy of the shown entry for the maintenance window
    QString GVENG_TRIM;
    QString GVYoruba_words;
    QString GVIbo_words;
    QString GVHausa_words;
    QString GVMyLang_words;
    QString GVEng_desc;
    QString GVLess_Category;
    QString GVCatorder;
    QString Rec_add_Indicator;

    // The description selector's input (nothing sets them yet)
    QString txtEnglishSEL;
    QString txtEnglish_DESC_SEL;
    QString txtEnglishLANG;

    // Search result windows
    QString prev_data_indicator;  // "YES" after the result window's Find Previous
};

}  // namespace orv
