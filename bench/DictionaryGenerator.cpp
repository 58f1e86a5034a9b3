/*
 * Builds program folders whose dictionary holds made-up entries put together from short word
 * lists. newDictionary lays out the folders and opens the database, generateDictionary fills it
 * with one bulk insert, and sharedDictionary does that once per process and hands out the path.
 * The random generator starts from a fixed seed, so two runs with the same count work on the same
 * entries.
 */
#include "DictionaryGenerator.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "app/ProgramFolder.h"
#include "app/SampleDictionary.h"
#include "platform/Database.h"
#include "platform/Schema.h"

namespace orv::bench {

int benchEntries() {
    bool ok = false;
    // Text that is not a number, zero and negative values also fall back to the default.
    const int n = qEnvironmentVariableIntValue("ORVANTI_BENCH_ENTRIES", &ok);
    return ok && n > 0 ? n : 100000;
}

namespace {

const QStringList kEnglish = {u"big"_qs,  u"small"_qs, u"red"_qs,     u"house"_qs, u"market"_qs, u"water"_qs,
                              u"go"_qs,   u"come"_qs,  u"eat"_qs,     u"child"_qs, u"mother"_qs, u"road"_qs,
                              u"farm"_qs, u"yam"_qs,   u"morning"_qs, u"night"_qs, u"good"_qs,   u"old"_qs};
const QStringList kYoruba = {u"ilé"_qs,  u"ọjà"_qs, u"omi"_qs,    u"lọ"_qs,   u"wá"_qs,   u"jẹun"_qs,
                             u"ìyá"_qs,  u"ọ̀nà"_qs, u"oko"_qs,    u"iṣu"_qs,  u"àárọ̀"_qs, u"alẹ́"_qs,
                             u"dára"_qs, u"ńlá"_qs, u"kékeré"_qs, u"pupa"_qs, u"àgbà"_qs, u"ẹ̀kọ́"_qs};
const QStringList kIbo = {u"ụlọ"_qs, u"ahịa"_qs, u"mmiri"_qs, u"gaa"_qs,   u"bịa"_qs,   u"rie"_qs, u"nne"_qs,
                          u"ụzọ"_qs, u"ugbo"_qs, u"ji"_qs,    u"ụtụtụ"_qs, u"abalị"_qs, u"ọma"_qs, u"ukwu"_qs};
const QStringList kHausa = {u"gida"_qs,   u"kasuwa"_qs, u"ruwa"_qs,   u"tafi"_qs,  u"zo"_qs,
                            u"ci"_qs,     u"uwa"_qs,    u"hanya"_qs,  u"gona"_qs,  u"doya"_qs,
                            u"safiya"_qs, u"dare"_qs,   u"ƙarami"_qs, u"babba"_qs, u"ɗan'uwa"_qs};
const QStringList kCategories = {u"greetings"_qs, u"family"_qs, u"food"_qs, u"places"_qs, u"verbs"_qs, u"time"_qs};

QString phrase(QRandomGenerator& r, const QStringList& words, int minWords, int maxWords) {
    // bounded() excludes its upper limit, hence the + 1: for 1 to 3 words it draws 0, 1 or 2 and
    // adds 1.
    const int n = minWords + int(r.bounded(maxWords - minWords + 1));
    QStringList w;
    for (int i = 0; i < n; ++i) w << words[int(r.bounded(words.size()))];
    return w.join(u' ');
}

// A given `extra` becomes the second alternative; without one, about one text in three gets a
// random second. Passing `extra` also skips those draws, so it shifts the random values of what
// follows.
QString alternatives(QRandomGenerator& r, const QStringList& words, const QString& extra = {}) {
    QString t = QStringLiteral("<1.1> ") + phrase(r, words, 1, 3);
    if (!extra.isEmpty())
        t += QStringLiteral(" <1.2> ") + extra;
    else if (r.bounded(3) == 0)
        t += QStringLiteral(" <1.2> ") + phrase(r, words, 1, 2);
    return t;
}

}  // namespace

db::Connection newDictionary(const QString& folder) {
    QDir().mkpath(folder);
    for (const QString& f : mediaFolders()) QDir(folder).mkpath(f);
    db::Connection c =
        db::Connection::open(folder + QStringLiteral("/Divi_2000.mdb"), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // SQLite then leaves flushing to the system, so a power cut can damage the file; that suits
    // only data that can be made again.
    c.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    return c;
}

void generateDictionary(const QString& folder, int n) {
    const db::Connection c = newDictionary(folder);
    QRandomGenerator r(20261217);
    QList<SampleEntry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        SampleEntry e;
        // The index keeps the English texts distinct even when the same words are drawn twice, as
        // in "big house 17" and "big house 42".
        e.English = phrase(r, kEnglish, 1, 3) + u' ' + QString::number(i);
        e.Yoruba = alternatives(r, kYoruba, i % 50 == 0 ? QStringLiteral("ọmọ") : QString());
        e.Ibo = alternatives(r, kIbo);
        e.Hausa = alternatives(r, kHausa);
        e.Lession_Category = kCategories[i % kCategories.size()];
        // Runs from 1 to 100 and starts over: entry 99 gets 100, entry 100 gets 1.
        e.Cat_order = i % 100 + 1;
        e.English_desc = QStringLiteral("#1# ") + phrase(r, kEnglish, 2, 5);
        entries << e;
    }
    insertEntries(c, entries);
}

const QString& sharedDictionary() {
    static QTemporaryDir dir;
    // The comma expression lets a static initializer run the generator exactly once. It has to
    // stand after `dir`, whose path it uses; the folder is removed when `dir` is destroyed at
    // program exit.
    static const bool made = (generateDictionary(dir.path(), benchEntries()), true);
    (void)made;
    static const QString folder = dir.path();
    return folder;
}

}  // namespace orv::bench
