#include "reverse/ReverseFill.h"

#include <QList>

#include "platform/Database.h"
#include "reverse/ReverseRows.h"
#include "reverse/ReverseUpkeep.h"

namespace orv::reverse {

int fillEmptyReverseTables(const db::Connection& c) {
    QList<Lang> empty;
    for (Lang lang : {Lang::Ibo, Lang::Hausa, Lang::Yoruba, Lang::MyLang})
        if (ReverseTable(c, lang).rowCount() == 0) empty << lang;
    if (empty.isEmpty()) return 0;

    // Read first, then write: the upkeep's statements run on this connection.
    QList<EntryChange> entries;
    {
        db::Statement st =
            c.prepare(QStringLiteral("SELECT English, Yoruba, Ibo, Hausa, MyLang FROM ENGYOR ORDER BY EngID"));
        while (st.step()) {
            EntryChange e;
            e.english = st.text(0);
            e.yoruba.after = st.text(1);
            e.ibo.after = st.text(2);
            e.hausa.after = st.text(3);
            e.mylang = TextChange{{}, st.text(4)};
            entries << e;
        }
    }
    ReverseUpkeep upkeep(c);
    for (const EntryChange& e : entries)
        for (Lang lang : empty) upkeep.maintain(lang, e);
    upkeep.cleanUp();
    return int(empty.size());
}

}  // namespace orv::reverse
