#pragma once

#include <QString>
#include <QStringList>

namespace orv::reverse {

// The words and phrases of one language text of an entry
// (" <1.1> ile <1.2> oko nla" gives "ile" and "oko nla").
//
// A text without a ">" is one alternative as it stands. Otherwise each ">"
// opens an alternative that runs to the next "<" or the end; what stands
// before the first ">" is not an alternative ("ile > oko" gives "oko"). The
// tags need no blank behind them ("<11>ile<12>oko" gives "ile" and "oko").
// Each alternative is trimmed of blanks and lower-cased as the save stores
// it; empty ones and repeats are left out.
QStringList alternatives(const QString& text);

}  // namespace orv::reverse
