#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

#include "support/ScriptedUi.h"

namespace orv::test {

// A message box as the user saw it: its whole text, its title and its
// buttons with the icon.
struct ShownBox {
    QString text;
    QString title;
    int style = 0;
    bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& b, std::ostream* os) {
    *os << "{\"" << b.text.toStdString() << "\", \"" << b.title.toStdString() << "\", " << b.style << "}";
}

// The message boxes shown from the `from`th prompt on.
inline std::vector<ShownBox> boxesShown(const ScriptedUi& ui, size_t from = 0) {
    std::vector<ShownBox> out;
    const auto& asked = ui.asked();
    for (size_t i = from; i < asked.size(); ++i)
        if (asked[i].kind == u"msg") out.push_back({asked[i].text, asked[i].title, asked[i].style});
    return out;
}

}  // namespace orv::test
