#pragma once

#include <QString>

namespace orv {

// The main window's import hand-over (part of its public variables): the
// file the file selection window chose, read by the import and the save.
struct ImportChoice {
    QString English_Vfile;       // chosen import file: name only
    QString English_Vpath_name;  // chosen import file: full path
    QString file_cancel;
};

}  // namespace orv
