#include "platform/Schema.h"

#include "platform/AppError.h"
#include "platform/Database.h"

namespace orv::db {

namespace {

const QString kSource = QStringLiteral("Database");

// Text columns compare case-blind like the rest of the dictionary; the small
// counters keep the 16-bit range their stored files were written with.
const char* const kEntryTable = R"SQL(
CREATE TABLE ENGYOR (
  EngID INTEGER PRIMARY KEY AUTOINCREMENT,
  English TEXT COLLATE UNOCASE UNIQUE,
  English_search TEXT COLLATE UNOCASE,
  Yoruba TEXT COLLATE UNOCASE,
  Yoruba_search TEXT COLLATE UNOCASE,
  Ibo TEXT COLLATE UNOCASE,
  Ibo_search TEXT COLLATE UNOCASE,
  Hausa TEXT COLLATE UNOCASE,
  Hausa_search TEXT COLLATE UNOCASE,
  MyLang TEXT COLLATE UNOCASE,
  MyLang_search TEXT COLLATE UNOCASE,
  Lession_Category TEXT COLLATE UNOCASE,
  Cat_order INTEGER CHECK (Cat_order IS NULL OR Cat_order BETWEEN -32768 AND 32767),
  English_desc TEXT COLLATE UNOCASE,
  eng_desc_count INTEGER CHECK (eng_desc_count IS NULL OR eng_desc_count BETWEEN -32768 AND 32767),
  Word_Structure TEXT COLLATE UNOCASE,
  ptag INTEGER,
  searchtag TEXT COLLATE UNOCASE,
  ENGDESC TEXT COLLATE UNOCASE,
  ENGCHAR TEXT COLLATE UNOCASE,
  DESCCOUNTER INTEGER,
  Englishsound TEXT COLLATE UNOCASE,
  Yorubasound TEXT COLLATE UNOCASE,
  Ibosound TEXT COLLATE UNOCASE,
  Hausasound TEXT COLLATE UNOCASE,
  MyLangsound TEXT COLLATE UNOCASE,
  dEnglishsound TEXT COLLATE UNOCASE,
  dYorubasound TEXT COLLATE UNOCASE,
  dIbosound TEXT COLLATE UNOCASE,
  dHausasound TEXT COLLATE UNOCASE,
  dMyLangsound TEXT COLLATE UNOCASE,
  Englishvideo TEXT COLLATE UNOCASE,
  Yorubavideo TEXT COLLATE UNOCASE,
  Ibovideo TEXT COLLATE UNOCASE,
  Hausavideo TEXT COLLATE UNOCASE,
  English_Multi_Ind TEXT COLLATE UNOCASE,
  Yoruba_Multi_Ind TEXT COLLATE UNOCASE,
  Ibo_Multi_Ind TEXT COLLATE UNOCASE,
  Hausa_Multi_Ind TEXT COLLATE UNOCASE,
  dEnglish_Multi_Ind TEXT COLLATE UNOCASE,
  dYoruba_Multi_Ind TEXT COLLATE UNOCASE,
  dIbo_Multi_Ind TEXT COLLATE UNOCASE,
  dHausa_Multi_Ind TEXT COLLATE UNOCASE,
  mEnglish_Multi_Ind TEXT COLLATE UNOCASE,
  mYoruba_Multi_Ind TEXT COLLATE UNOCASE,
  mIbo_Multi_Ind TEXT COLLATE UNOCASE,
  mHausa_Multi_Ind TEXT COLLATE UNOCASE
))SQL";

QString reverseTable(const QString& lang) {
    return QStringLiteral(
               "CREATE TABLE IF NOT EXISTS %1_reverse (\n"
               "  %1_original TEXT COLLATE UNOCASE,\n"
               "  %1_no_ascent TEXT COLLATE UNOCASE,\n"
               "  English TEXT COLLATE UNOCASE,\n"
               "  English_type_count INTEGER,\n"
               "  searchtag TEXT COLLATE UNOCASE,\n"
               "  ptag INTEGER)")
        .arg(lang);
}

// The reverse tables with the indexes their look-ups use: the word and its
// no-accent key, each compared by the columns' case-blind collation.
void createReverseTables(const Connection& c) {
    for (const char* lang : {"Yoruba", "Ibo", "Hausa", "Mylang"}) {
        const QString l = QString::fromLatin1(lang);
        c.exec(reverseTable(l));
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_reverse_original ON %1_reverse(%1_original)").arg(l));
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_reverse_no_ascent ON %1_reverse(%1_no_ascent)").arg(l));
        // The save's clean-up looks for rows left without a list and rows
        // whose word holds a "<": these small indexes hold only such rows,
        // so the clean-up need not read the whole table.
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_reverse_empty ON %1_reverse(English) WHERE English = ''")
                   .arg(l));
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_reverse_tagged ON %1_reverse(%1_original) "
                              "WHERE %1_original LIKE '%<%'")
                   .arg(l));
    }
}

}  // namespace

const QStringList& entryColumns() {
    static const QStringList all = [] {
        QStringList c;
        const QString ddl = QString::fromUtf8(kEntryTable);
        for (const QString& line : ddl.split(u'\n')) {
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u"CREATE") || t.startsWith(u')')) continue;
            c << t.section(u' ', 0, 0);
        }
        return c;
    }();
    return all;
}

SchemaState ensureSchema(const Connection& c, const UpgradeStep& upgrade) {
    const int version = c.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    const bool hasEntries =
        c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='ENGYOR'")).toInt() > 0;

    if (version > kSchemaVersion) {
        throw AppError(err::Unspecified, kSource,
                       QStringLiteral("The dictionary database was written by a newer version of this program "
                                      "(format %1; this program reads format %2). Please install the newer version.")
                           .arg(version)
                           .arg(kSchemaVersion));
    }
    if (hasEntries) {
        if (version == kSchemaVersion) return SchemaState::Current;
        Transaction tx(c);
        createReverseTables(c);
        if (upgrade) upgrade(c);
        c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        tx.commit();
        return SchemaState::Upgraded;
    }

    const int tables = c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    if (tables > 0) {
        throw AppError(err::Unspecified, kSource,
                       QStringLiteral("The file \"%1\" is a database, but not a dictionary of this program; "
                                      "it was left unchanged.")
                           .arg(c.path()));
    }

    Transaction tx(c);
    c.exec(QString::fromUtf8(kEntryTable));
    createReverseTables(c);
    c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    tx.commit();
    return SchemaState::Created;
}

}  // namespace orv::db
