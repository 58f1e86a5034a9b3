#pragma once

#include <QStringView>

namespace orv::text {

// Where `after` differs from `before`: what lies between their longest
// common start and, after it, their longest common end. For an insertion
// the stretch of `after` holds the text inserted.
struct ChangedStretch {
    qsizetype start = 0;     // the length of the common start
    qsizetype endAfter = 0;  // where the stretch ends in `after`
};

ChangedStretch changedStretch(QStringView before, QStringView after);

}  // namespace orv::text
