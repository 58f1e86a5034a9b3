#pragma once

#include <QString>

#include "platform/Database.h"

namespace orv::test {

// A dictionary as the versions before format 4 left it: every text column,
// and so every index, under the program's own collation.
inline void withTheFormerCollation(const QString& file) {
    {
        db::Connection c = db::Connection::open(file);
        c.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        c.exec(
            QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'COLLATE NOCASE', 'COLLATE UNOCASE') "
                           "WHERE sql LIKE '%COLLATE NOCASE%'"));
        c.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    db::Connection::open(file).exec(QStringLiteral("REINDEX"));
}

}  // namespace orv::test
