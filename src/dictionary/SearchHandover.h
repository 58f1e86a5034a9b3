#pragma once

#include <QString>

namespace orv {

// The main window's search hand-over (part of its public variables): the
// texts the search runs on and what the result windows hand back.
struct SearchHandover {
    QString FindNext;         // "NO" / "YES" / "END"
    QString edit999_text;     // the cleaned search text
    QString original_data99;  // the search box text as typed
    QString category_data;
    QString prev_data_indicator;  // "YES" after the result window's Find Previous
};

}  // namespace orv
