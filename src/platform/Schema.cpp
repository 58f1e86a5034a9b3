#include "platform/Schema.h"

#include "platform/AppError.h"
#include "platform/Database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace orv::db {

namespace {

const QString kSource = QStringLiteral("Database");

// Text columns compare with SQLite's own NOCASE, so that any SQLite tool can
// read, check and edit the file; where the program needs every letter
// compared without regard to case it names its own collation UNOCASE in the
// statement. The small counters keep the 16-bit range their stored files
// were written with.
const char* const kEntryTable = R"SQL(
CREATE TABLE ENGYOR (
  EngID INTEGER PRIMARY KEY AUTOINCREMENT,
  English TEXT COLLATE NOCASE UNIQUE,
  English_search TEXT COLLATE NOCASE,
  Yoruba TEXT COLLATE NOCASE,
  Yoruba_search TEXT COLLATE NOCASE,
  Ibo TEXT COLLATE NOCASE,
  Ibo_search TEXT COLLATE NOCASE,
  Hausa TEXT COLLATE NOCASE,
  Hausa_search TEXT COLLATE NOCASE,
  MyLang TEXT COLLATE NOCASE,
  MyLang_search TEXT COLLATE NOCASE,
  Lession_Category TEXT COLLATE NOCASE,
  Cat_order INTEGER CHECK (Cat_order IS NULL OR Cat_order BETWEEN -32768 AND 32767),
  English_desc TEXT COLLATE NOCASE,
  eng_desc_count INTEGER CHECK (eng_desc_count IS NULL OR eng_desc_count BETWEEN -32768 AND 32767),
  Word_Structure TEXT COLLATE NOCASE,
  ptag INTEGER,
  searchtag TEXT COLLATE NOCASE,
  ENGDESC TEXT COLLATE NOCASE,
  ENGCHAR TEXT COLLATE NOCASE,
  DESCCOUNTER INTEGER,
  Englishsound TEXT COLLATE NOCASE,
  Yorubasound TEXT COLLATE NOCASE,
  Ibosound TEXT COLLATE NOCASE,
  Hausasound TEXT COLLATE NOCASE,
  MyLangsound TEXT COLLATE NOCASE,
  dEnglishsound TEXT COLLATE NOCASE,
  dYorubasound TEXT COLLATE NOCASE,
  dIbosound TEXT COLLATE NOCASE,
  dHausasound TEXT COLLATE NOCASE,
  dMyLangsound TEXT COLLATE NOCASE,
  Englishvideo TEXT COLLATE NOCASE,
  Yorubavideo TEXT COLLATE NOCASE,
  Ibovideo TEXT COLLATE NOCASE,
  Hausavideo TEXT COLLATE NOCASE,
  English_Multi_Ind TEXT COLLATE NOCASE,
  Yoruba_Multi_Ind TEXT COLLATE NOCASE,
  Ibo_Multi_Ind TEXT COLLATE NOCASE,
  Hausa_Multi_Ind TEXT COLLATE NOCASE,
  dEnglish_Multi_Ind TEXT COLLATE NOCASE,
  dYoruba_Multi_Ind TEXT COLLATE NOCASE,
  dIbo_Multi_Ind TEXT COLLATE NOCASE,
  dHausa_Multi_Ind TEXT COLLATE NOCASE,
  mEnglish_Multi_Ind TEXT COLLATE NOCASE,
  mYoruba_Multi_Ind TEXT COLLATE NOCASE,
  mIbo_Multi_Ind TEXT COLLATE NOCASE,
  mHausa_Multi_Ind TEXT COLLATE NOCASE
))SQL";

QString reverseTable(const QString& lang) {
    return QStringLiteral(
               "CREATE TABLE IF NOT EXISTS %1_reverse (\n"
               "  %1_original TEXT COLLATE NOCASE,\n"
               "  %1_no_ascent TEXT COLLATE NOCASE,\n"
               "  English TEXT COLLATE NOCASE,\n"
               "  English_type_count INTEGER,\n"
               "  searchtag TEXT COLLATE NOCASE,\n"
               "  ptag INTEGER)")
        .arg(lang);
}

// The reverse tables with the indexes their look-ups use: the word and its
// no-accent key, each compared by the columns' collation.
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
        // Marks an older version left behind are cleared by the next
        // translation, which finds them here instead of in the whole table.
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_reverse_marked ON %1_reverse(searchtag) WHERE %2")
                   .arg(l, QLatin1StringView(kMarkedReverseRow)));
    }
}

// How many blanks each English holds, the index that format 6 adds. The
// translation from English no longer asks for the longest entry's count (it
// probes the index on English instead), so nothing reads it now; it stays,
// as dropping it would be a new format and an upgrade of every file for
// the few bytes an entry's save writes into it.
void createEntryIndexes(const Connection& c) {
    c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ENGYOR_blanks ON ENGYOR(%1)")
               .arg(QLatin1StringView(kEnglishBlanks)));
}

// ---- the program's collation out of the schema ------------------------------

const QRegularExpression& ownCollation() {
    static const QRegularExpression re(QStringLiteral("COLLATE\\s+[\"'`\\[]?UNOCASE[\"'`\\]]?"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString withoutOwnCollation(QString sql) { return sql.replace(ownCollation(), QStringLiteral("COLLATE NOCASE")); }

// Rebuilds one table whose definition names UNOCASE (which other SQLite
// tools do not have) with NOCASE in its place: same columns in the same
// order, same rowids, same autoincrement counter, its indexes and triggers
// made again. Runs inside the caller's transaction.
void rebuildWithoutOwnCollation(const Connection& c, const QString& table, const QString& createSql) {
    const QString rebuilt = table + QStringLiteral("_rebuilt");
    static const QRegularExpression head(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?\\S+?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    QString create = withoutOwnCollation(createSql);
    create.replace(head, QStringLiteral("CREATE TABLE %1 (").arg(rebuilt));

    QStringList cols;
    bool hasKeyColumn = false;
    {
        Statement info = c.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (info.step()) {
            cols << u'"' + info.text(1) + u'"';
            if (info.int64(5) > 0 && info.text(2).compare(u"INTEGER", Qt::CaseInsensitive) == 0) hasKeyColumn = true;
        }
    }
    QStringList extras;  // indexes and triggers made by hand or by an older version
    {
        Statement st = c.prepare(QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE type IN ('index','trigger') AND tbl_name = ? AND sql IS NOT NULL"));
        st.bind(1, table);
        while (st.step()) extras << withoutOwnCollation(st.text(0));
    }
    const QVariant seq =
        c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='sqlite_sequence'")).toInt() > 0
            ? c.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table})
            : QVariant();

    c.exec(create);
    const QString names = (hasKeyColumn ? QString() : QStringLiteral("rowid,")) + cols.join(u',');
    c.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM \"%3\"").arg(rebuilt, names, table));
    c.exec(QStringLiteral("DROP TABLE \"%1\"").arg(table));
    c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO \"%2\"").arg(rebuilt, table));
    for (const QString& sql : extras) c.exec(sql);
    if (!seq.isNull()) {
        const qint64 now =
            c.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}).toLongLong();
        c.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {table});
        c.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
               {table, std::max(now, seq.toLongLong())});
    }
}

// Every table of the dictionary whose definition still names UNOCASE.
void takeOwnCollationOutOfTheSchema(const Connection& c) {
    QList<std::pair<QString, QString>> tables;
    {
        Statement st = c.prepare(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql LIKE '%UNOCASE%' ORDER BY name"));
        while (st.step()) tables.append({st.text(0), st.text(1)});
    }
    for (const auto& [name, sql] : tables) rebuildWithoutOwnCollation(c, name, sql);
    // An index that names UNOCASE on a table that does not.
    QList<std::pair<QString, QString>> indexes;
    {
        Statement st = c.prepare(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql LIKE '%UNOCASE%'"));
        while (st.step()) indexes.append({st.text(0), st.text(1)});
    }
    for (const auto& [name, sql] : indexes) {
        c.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name));
        c.exec(withoutOwnCollation(sql));
    }
}

// A dictionary of an earlier format that must be brought up to date
// before this program can read it, on a file it may not change.
QString olderFormatOnAFileThatCannotBeWritten(const QString& path, int version) {
    return QStringLiteral(
               "The dictionary \"%1\" cannot be used: it was written by an earlier version of this program (format "
               "%2) and must be brought up to date before this version can read it, but the file is read-only, or "
               "you may not change it. Start the program once as a user who may change the file; after that it "
               "can be opened read-only too. The file was left unchanged.")
        .arg(QFileInfo(path).absoluteFilePath())
        .arg(version);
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
        if (c.readOnly()) {
            if (version >= kOldestFormatReadAsItIs) return SchemaState::ReadAsItIs;
            throw AppError(err::DatabaseReadOnly, kSource, olderFormatOnAFileThatCannotBeWritten(c.path(), version));
        }
        Transaction tx(c);
        takeOwnCollationOutOfTheSchema(c);
        createEntryIndexes(c);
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
    createEntryIndexes(c);
    createReverseTables(c);
    c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    tx.commit();
    return SchemaState::Created;
}

}  // namespace orv::db
