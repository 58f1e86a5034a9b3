/*
 * Refreshes entry search keys before any progress is shown, then keeps one progress scope open
 * while empty reverse tables are filled and reverse keys refreshed.
 */
#include "app/DictionaryUpgrade.h"

#include "platform/Ui.h"
#include "reverse/ReverseFill.h"
#include "reverse/ReverseTable.h"
#include "text/SearchKeyRefresh.h"

namespace orv {

void upgradeDictionaryData(const db::Connection& c) {
    text::refreshSearchKeys(c);
    const ProgressScope progress(QStringLiteral("Bringing the dictionary up to date..."));
    reverse::fillEmptyReverseTables(c, [&progress](qint64 done, qint64 total) { progress(done, total); });
    reverse::refreshReverseKeys(c);
}

}  // namespace orv
