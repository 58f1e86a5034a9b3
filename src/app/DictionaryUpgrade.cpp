#include "app/DictionaryUpgrade.h"

#include "reverse/ReverseFill.h"
#include "reverse/ReverseTable.h"
#include "text/SearchKeyRefresh.h"

namespace orv {

void upgradeDictionaryData(const db::Connection& c) {
    text::refreshSearchKeys(c);
    reverse::fillEmptyReverseTables(c);
    reverse::refreshReverseKeys(c);
}

}  // namespace orv
