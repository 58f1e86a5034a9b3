#pragma once

#include <QString>
#include <functional>

namespace orv {

struct ImportChoice;
struct ShownEntryCopy;
class DataEnvironment;
class TranslationPrompts;

namespace editing {

// What the maintenance window reaches beyond its own public variables,
// handed in by whoever opens it: the parts of the main window's public
// variables that an edit keeps in step with (the copy of the shown entry,
// the import choice), the data environment with the shared entry
// recordset, and the windows of other parts it calls on (the information
// window for the upkeep's notices, the accented keyboard pads). The window
// asks for those when it needs them, so a provider installed after it opened
// is the one called.
struct UpdateLinks {
    ShownEntryCopy& main;
    ImportChoice& import;
    DataEnvironment& data;
    // Where the upkeep's notices go; null shows them as message boxes.
    std::function<TranslationPrompts*()> prompts;
    // Opens the accented keyboard pad of the named class over its field.
    std::function<void(const QString& padClass)> openKeyboardPad;

    // The links of this run, from the program's wiring.
    static UpdateLinks fromRun();
};

}  // namespace editing
}  // namespace orv
