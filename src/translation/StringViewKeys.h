#pragma once

#include <QHash>
#include <QStringView>

namespace orv::translation {

// Hash and equality for containers keyed by QString that are searched with
// a QStringView, so that a look-up makes no copy of the text.
struct ViewHash {
    using is_transparent = void;
    size_t operator()(QStringView s) const noexcept { return qHash(s); }
};
struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

}  // namespace orv::translation
