#pragma once

#include <QString>
#include <tuple>

#include "dictionary/PictureHandover.h"
#include "dictionary/QuizSwitches.h"
#include "dictionary/SearchHandover.h"
#include "entryview/ShownEntryCopy.h"
#include "keyboards/PadHandover.h"
#include "media/ImportChoice.h"
#include "translation/TranslationHandBack.h"

namespace orv {

// Public variables of the main window `frmDataEnv`. They hold the state of a
// run that the other windows read and write. Each layer below this window
// sees only the part it uses, declared in the lowest layer that uses it: the
// picture hand-over and the quiz switches (dictionary), the import choice
// (media), the search hand-over and the copy of the shown entry for the
// maintenance window (entryview), the pad hand-over (keyboards), the
// translation hand-back and the description selector's input (translation).
// The run's parts are parts of its one MainState: `app().state<Part>()`
// reaches them once the MainState exists (see AppContext::state), which the
// program's wiring makes first.
struct MainState : PictureHandover,
                   ImportChoice,
                   SearchHandover,
                   TranslationHandBack,
                   DescriptionSelection,
                   PadHandover,
                   QuizSwitches,
                   ShownEntryCopy {
    using StateParts = std::tuple<PictureHandover, ImportChoice, SearchHandover, TranslationHandBack,
                                  DescriptionSelection, PadHandover, QuizSwitches, ShownEntryCopy>;

    // Translation: the main window's own.
    // A statement file's text for Run_English1_File_SQL; nothing sets it.
    QString English1_file;
    QString Store_Translation_Data;  // the translation field as the user typed it
    QString ENGCAPTURE;              // the same with its signs as marker words
    QString langindicator;  // target of the last interactive run from English: "Yoruba", "Ibo" or "Hausa"
};

}  // namespace orv
