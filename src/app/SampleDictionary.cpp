/*
 * Turns the sample dictionary's tab-separated text into ENGYOR rows. The built-in file is read and
 * parsed into SampleEntry values before a transaction opens, so a malformed line stops the load
 * before anything is written. Rows then go in one at a time, each inserted first and given its
 * recording paths by a second statement. The row writer opens no transaction of its own; its two
 * callers do, which lets the full load put the reverse tables into the same one.
 */
#include "app/SampleDictionary.h"

#include <QFile>

#include "dictionary/EntryDefaults.h"
#include "dictionary/Languages.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/VbText.h"
#include "reverse/ReverseFill.h"
#include "text/SearchKeys.h"

// Q_INIT_RESOURCE declares a function of the global namespace, so it has to be expanded outside
// orv.
static void initSeed() { Q_INIT_RESOURCE(data); }

namespace orv {

void ensureSeedResources() {
    // The initialiser of a function-local static runs once, so repeated calls do not register the
    // resource again.
    static const bool once = (initSeed(), true);
    (void)once;
}

QList<SampleEntry> parseSampleDictionary(const QByteArray& tsv) {
    QList<SampleEntry> out;
    const QStringList lines = QString::fromUtf8(tsv).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        // With CRLF line ends the split at \n leaves a \r, which would otherwise end up in the
        // description.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        const QStringList f = line.split(u'\t');
        // Empty fields count, so a line needs exactly seven tabs, even when its last fields are
        // empty.
        if (f.size() != 8)
            throw AppError(err::Unspecified, QStringLiteral("Sample dictionary"),
                           QStringLiteral("Line %1 has %2 fields instead of 8.").arg(i + 1).arg(f.size()));
        SampleEntry e;
        e.English = f[0];
        e.Yoruba = f[1];
        e.Ibo = f[2];
        e.Hausa = f[3];
        e.MyLang = f[4];
        e.Lession_Category = f[5];
        // Text that is not a number gives 0 here, not the default 1 of SampleEntry.
        e.Cat_order = f[6].toInt();
        e.English_desc = f[7];
        out << e;
    }
    return out;
}

namespace {

void insertRows(const db::Connection& c, const QList<SampleEntry>& entries) {
    // This order must match the order in which the values are bound below: fourteen fixed columns,
    // then the flags, then the sounds.
    QStringList cols = {QStringLiteral("English"),
                        QStringLiteral("English_search"),
                        QStringLiteral("Yoruba"),
                        QStringLiteral("Yoruba_search"),
                        QStringLiteral("Ibo"),
                        QStringLiteral("Ibo_search"),
                        QStringLiteral("Hausa"),
                        QStringLiteral("Hausa_search"),
                        QStringLiteral("MyLang"),
                        QStringLiteral("Lession_Category"),
                        QStringLiteral("Cat_order"),
                        QStringLiteral("English_desc"),
                        QStringLiteral("eng_desc_count"),
                        QStringLiteral("ptag")};
    const QStringList flagCols = allFlagColumns();
    const QStringList soundCols = defaultSoundColumns();
    cols << flagCols << soundCols;
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");

    db::Statement ins =
        c.prepare(QStringLiteral("INSERT INTO ENGYOR (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')));
    // For two columns a and b this reads SET a=?,b=? WHERE EngID=?, so the entry number is bound
    // last.
    db::Statement paths = c.prepare(QStringLiteral("UPDATE ENGYOR SET %1 WHERE EngID=?")
                                        .arg(soundCols.join(QStringLiteral("=?,")) + QStringLiteral("=?")));
    // Optional texts left empty become NULL; English is bound without this step.
    auto orNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    // Texts are stored lower-cased and trimmed, with the keys a save of the
    // maintenance window would write for them.
    auto stored = [](const QString& s) { return vb::LCase(vb::Trim(s)); };
    for (const SampleEntry& raw : entries) {
        SampleEntry e = raw;
        e.English = stored(raw.English);
        e.Yoruba = stored(raw.Yoruba);
        e.Ibo = stored(raw.Ibo);
        e.Hausa = stored(raw.Hausa);
        // The keys are made from the lower-cased, trimmed texts, so they agree with what the row
        // holds.
        const text::EntrySearchKeys keys = text::entrySearchKeys(e.English, e.Yoruba, e.Ibo, e.Hausa);
        // The last fixed value, ptag, is the length of the trimmed English text: " Good day "
        // gives 8.
        QVariantList v = {e.English,
                          keys.english,
                          orNull(e.Yoruba),
                          keys.yoruba,
                          orNull(e.Ibo),
                          keys.ibo,
                          orNull(e.Hausa),
                          keys.hausa,
                          orNull(e.MyLang),
                          orNull(e.Lession_Category),
                          e.Cat_order,
                          orNull(e.English_desc),
                          descriptionCount(e.English_desc),
                          e.English.size()};
        for (int i = 0; i < flagCols.size(); ++i) v << QStringLiteral("NO");
        // The sound columns start as NULL because their paths need the number this insert is about
        // to create.
        for (int i = 0; i < soundCols.size(); ++i) v << QVariant();
        ins.reset();
        ins.bindAll(v);
        ins.step();
        // The default recording paths carry the entry number, known only now.
        const qint64 id = c.lastInsertId();
        // The paths must come in the order of soundCols, one for each column, since they are bound
        // by position.
        QVariantList p = defaultSoundPaths(id);
        p << id;
        paths.reset();
        paths.bindAll(p);
        paths.step();
    }
}

}  // namespace

// Fills ENGYOR only; the reverse tables are left as they are.
void insertEntries(const db::Connection& c, const QList<SampleEntry>& entries) {
    db::Transaction tx(c);
    insertRows(c, entries);
    tx.commit();
}

void loadSampleDictionary(const db::Connection& c) {
    ensureSeedResources();
    QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(err::FileNotFound, QStringLiteral("Sample dictionary"),
                       QStringLiteral("The sample dictionary is missing."));
    const QList<SampleEntry> entries = parseSampleDictionary(f.readAll());
    // The reverse dictionaries get the sample's words as saving each entry
    // would give them, so that a new program folder translates its own
    // sample sentences.
    db::Transaction tx(c);
    insertRows(c, entries);
    // Runs after the rows are in and before the commit, so a failure here leaves the commit
    // unreached for the entries too.
    reverse::fillEmptyReverseTables(c);
    tx.commit();
}

}  // namespace orv
