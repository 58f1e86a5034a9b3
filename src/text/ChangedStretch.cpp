/*
 * Compares two texts from the front, then from the back over what remains.
 */
#include "text/ChangedStretch.h"

#include <algorithm>

namespace orv::text {

ChangedStretch changedStretch(QStringView before, QStringView after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == after[same]) ++same;
    qsizetype sameEnd = 0;
    // The bound stops overlap with the common start: "aa" to "aaa" gives 2 and 3.
    while (sameEnd < shorter - same && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
        ++sameEnd;
    return {same, after.size() - sameEnd};
}

}  // namespace orv::text
