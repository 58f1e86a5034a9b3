#include "app/DictionaryUpgrade.h"

#include "platform/Ui.h"
#include "reverse/ReverseFill.h"
#include "reverse/ReverseTable.h"
#include "text/SearchKeyRefresh.h"

namespace orv {

void upgradeDictionaryData(const db::Connection& c) {
    text::refreshSearchKeys(c);
    reverse::fillEmptyReverseTables(c, [](qint64 done, qint64 total) {
        ui().progress(QStringLiteral("Bringing the dictionary up to date..."), done, total);
    });
    reverse::refreshReverseKeys(c);
}

}  // namespace orv
