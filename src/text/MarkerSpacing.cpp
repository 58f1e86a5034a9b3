#include "text/MarkerSpacing.h"

#include <array>
#include <utility>

namespace orv::text {

QString spaceMarkers(QStringView text) {
    // Each replacement runs once over the whole text, in this order.
    static constexpr std::array<std::pair<QStringView, QStringView>, 9> kSteps{{
        {u">", u"> "},
        {u"<", u" <"},
        {u">  ", u"> "},
        {u"  <", u" <"},
        {u"#", u"# "},
        {u"#", u" #"},
        {u"#  ", u"# "},
        {u"  #", u" #"},
        {u"  ", u" "},
    }};
    QString s = text.toString();
    for (const auto& [from, to] : kSteps)
        if (s.contains(from)) s.replace(from.data(), from.size(), to.data(), to.size());
    return s;
}

}  // namespace orv::text
