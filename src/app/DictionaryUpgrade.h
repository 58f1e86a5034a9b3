#pragma once

namespace orv {

namespace db {
class Connection;
}

// The data steps of a dictionary's schema upgrade, run by db::ensureSchema
// inside its one transaction when the program opens a dictionary of an
// earlier format: the search keys of entries whose texts the amended fold
// tables fold differently are written again, empty reverse tables are filled
// from the entries, and the reverse tables' no-accent keys are brought up to
// date. Each step leaves what is already current as it is, so the steps run
// whatever the earlier format was.
void upgradeDictionaryData(const db::Connection& c);

}  // namespace orv
