#pragma once

#include <QString>
#include <QStringView>

namespace orv::text {

// Sets blanks around the markers of a translation text before it is stored:
// the angle brackets of the sense tags ("<1.1>") and the hash sign. After it,
// every ">" is followed by a blank, every "<" preceded by one, every "#" has a
// blank on each side, and each run of blanks has been shortened once (two
// blanks become one, three or four become two). The caller lower-cases and
// trims the result, which drops the blank put before a leading tag:
//
//     "<1.1>ade<1.2>bo"  ->  " <1.1> ade <1.2> bo"
//
// A single pass, not a normalisation: long runs of blanks only shrink.
QString spaceMarkers(QStringView text);

}  // namespace orv::text
