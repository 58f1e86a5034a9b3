#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "app/FormerCollation.h"
#include "platform/Database.h"

namespace orv::test {

// A dictionary of this version turned into one an earlier version left, in
// the write-ahead mode every version keeps it in: format 5 lacks the index
// of each English's blanks, format 4 also the reverse tables' index of
// marked rows, format 3 also names the program's own collation in every
// text column.
inline void makeItFormat(const QString& file, int format) {
    {
        const db::Connection c = db::Connection::open(file);
        if (format < 6) c.exec(QStringLiteral("DROP INDEX ENGYOR_blanks"));
        if (format < 5)
            for (const char* table : {"Yoruba", "Ibo", "Hausa", "Mylang"})
                c.exec(QStringLiteral("DROP INDEX %1_reverse_marked").arg(QLatin1StringView(table)));
        c.exec(QStringLiteral("PRAGMA user_version = %1").arg(format));
    }
    if (format < 4) withTheFormerCollation(file);
    ASSERT_EQ(db::Connection::open(file).scalar(QStringLiteral("PRAGMA journal_mode")).toString(), u"wal");
}

}  // namespace orv::test
