#pragma once

#include <QString>

namespace orv {

// The main window's picture hand-over (part of its public variables): the
// search names the picture of the entry it found, and the availability
// boxes, the media engine, the result and translation windows show it.
struct PictureHandover {
    QString exttest;             // language tag of the running search, or a file extension
    QString Multimedia99;        // full path of the picture to show, or ""
    QString Do_not_display_pic;  // "Yes": the result window skips its picture display
};

}  // namespace orv
