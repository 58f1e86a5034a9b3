#pragma once

#include <QStringList>

namespace orv {

// The media folders of the layout, relative to the program folder.
QStringList mediaFolders();

// The blank recording template, as stored paths name it.
inline const char* kRecordingTemplate = "\\sound\\myvoice.wav";

}  // namespace orv
