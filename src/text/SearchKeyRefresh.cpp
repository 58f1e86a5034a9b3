#include "text/SearchKeyRefresh.h"

#include <QVariantList>

#include "dictionary/Languages.h"
#include "platform/Database.h"
#include "text/Fold.h"
#include "text/SearchKeys.h"

namespace orv::text {

namespace {

constexpr Lang kKeyed[] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};

// The text a key was made from: its second half. A save made the key from
// the text it stored, so the text column is taken whenever the key ends with
// it; otherwise what follows the first three blanks.
QString passedText(const QString& key, const QString& text) {
    if (key.endsWith(text) && QStringView(key).chopped(text.size()).endsWith(kKeySeparator)) return text;
    const qsizetype at = key.indexOf(kKeySeparator);
    return at < 0 ? text : key.mid(at + kKeySeparator.size());
}

}  // namespace

int refreshSearchKeys(const db::Connection& c) {
    QStringList cols{QStringLiteral("EngID")};
    for (Lang l : kKeyed) cols << language(l).textColumn << language(l).searchColumn;
    db::Statement read = c.prepare(QStringLiteral("SELECT %1 FROM ENGYOR").arg(cols.join(u',')));

    QStringList sets;
    for (Lang l : kKeyed) sets << language(l).searchColumn + QStringLiteral("=?");
    db::Statement write = c.prepare(QStringLiteral("UPDATE ENGYOR SET %1 WHERE EngID=?").arg(sets.join(u',')));

    // Read everything first: the rows are written only after the read is done.
    QList<QVariantList> changes;
    while (read.step()) {
        QVariantList values;
        bool changed = false;
        for (int i = 0; i < 4; ++i) {
            const QString text = read.text(1 + 2 * i);
            const QString key = read.text(2 + 2 * i);
            values << (key.isNull() ? QVariant() : QVariant(key));
            if (key.isNull()) continue;  // never written: stays so
            const QString passed = passedText(key, text);
            if (!holdsLateFoldLetters(passed)) continue;
            const QString fresh = searchKeyFor(kKeyed[i], passed);
            if (fresh == key) continue;
            values.last() = fresh;
            changed = true;
        }
        if (!changed) continue;
        values << read.int64(0);
        changes << values;
    }
    for (const QVariantList& v : changes) {
        write.reset();
        write.bindAll(v);
        write.step();
    }
    return int(changes.size());
}

}  // namespace orv::text
