#pragma once

#include <QString>

namespace orv {

// The main window's pad hand-over (part of its public variables): which of
// its boxes the last pad was opened for.
struct PadHandover {
    QString key_search;
    QString key_translation;
};

}  // namespace orv
