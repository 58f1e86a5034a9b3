#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/DictionaryUpgrade.h"
#include "app/ProgramFolder.h"
#include "dictionary/Languages.h"
#include "platform/AppError.h"
#include "app/FormerCollation.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/VbText.h"
#include "support/OldFoldTables.h"
#include "text/Fold.h"
#include "text/QStringPrinting.h"
#include "text/SearchKeys.h"

using namespace orv;

namespace {

constexpr Lang kKeyed[] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};
constexpr Lang kReverse[] = {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang};

db::Connection openDictionary(const QTemporaryDir& dir) {
    return db::Connection::open(dir.path() + QStringLiteral("/Divi_2000.mdb"));
}

// Every stored search key and every reverse no-accent key, one line each,
// in a fixed order: what the searches and translations look things up by.
QStringList storedKeys(const db::Connection& c) {
    QStringList out;
    for (Lang l : kKeyed) {
        db::Statement st =
            c.prepare(QStringLiteral("SELECT English, %1 FROM ENGYOR ORDER BY EngID").arg(language(l).searchColumn));
        while (st.step()) out << language(l).name + u'|' + st.text(0) + u'|' + st.text(1);
    }
    for (Lang l : kReverse) {
        const LanguageInfo& info = language(l);
        db::Statement st = c.prepare(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY rowid")
                                         .arg(info.reverseOriginal, info.reverseNoAccent, info.reverseTable));
        while (st.step()) out << info.reverseTable + u'|' + st.text(0) + u'|' + st.text(1);
    }
    return out;
}

// Turns a dictionary of this version into one the previous version made:
// every key as the old fold tables wrote it, and the previous format number.
void makeItAsBefore(const db::Connection& c) {
    db::Transaction tx(c);
    for (Lang l : kKeyed) {
        const LanguageInfo& info = language(l);
        db::Statement read = c.prepare(QStringLiteral("SELECT EngID, %1 FROM ENGYOR").arg(info.textColumn));
        while (read.step())
            c.exec(QStringLiteral("UPDATE ENGYOR SET %1 = ? WHERE EngID = ?").arg(info.searchColumn),
                   {test::old::searchKeyFor(l, vb::LCase(vb::Trim(read.text(1)))), read.int64(0)});
    }
    for (Lang l : kReverse) {
        const LanguageInfo& info = language(l);
        db::Statement read =
            c.prepare(QStringLiteral("SELECT rowid, %1 FROM %2").arg(info.reverseOriginal, info.reverseTable));
        while (read.step())
            c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(info.reverseTable, info.reverseNoAccent),
                   {test::old::noAccentKey(vb::LCase(vb::Trim(read.text(1)))), read.int64(0)});
    }
    c.exec(QStringLiteral("PRAGMA user_version = 2"));
    tx.commit();
}

// The folded half of a search key: what precedes its three blanks.
QString foldedHalf(const QString& key) { return key.left(key.indexOf(text::kKeySeparator)); }

TEST(KeyUpgrade, ANewProgramFolderHoldsNoDottedLetterOrMarkInItsKeys) {
    QTemporaryDir dir;
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    db::Connection c = openDictionary(dir);
    int keys = 0;
    for (Lang l : kKeyed) {
        db::Statement st = c.prepare(QStringLiteral("SELECT %1 FROM ENGYOR").arg(language(l).searchColumn));
        while (st.step()) {
            EXPECT_FALSE(text::holdsLateFoldLetters(foldedHalf(st.text(0)))) << st.text(0).toStdString();
            ++keys;
        }
    }
    for (Lang l : kReverse) {
        const LanguageInfo& info = language(l);
        db::Statement st = c.prepare(QStringLiteral("SELECT %1 FROM %2").arg(info.reverseNoAccent, info.reverseTable));
        while (st.step()) {
            EXPECT_FALSE(text::holdsLateFoldLetters(st.text(0))) << st.text(0).toStdString();
            ++keys;
        }
    }
    EXPECT_GT(keys, 500);
}

class KeyUpgradeFromBefore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prepareProgramFolder(fresh.path()).ok);
        ASSERT_TRUE(prepareProgramFolder(before.path()).ok);
        {
            db::Connection c = openDictionary(before);
            makeItAsBefore(c);
        }
        test::withTheFormerCollation(before.path() + QStringLiteral("/Divi_2000.mdb"));
        asBefore = storedKeys(openDictionary(before));
        ASSERT_NE(asBefore, storedKeys(openDictionary(fresh)));
    }
    QTemporaryDir fresh, before;
    QStringList asBefore;
};

// Opened by this version, a dictionary made before the change has exactly the
// keys a new one gets, so it finds and translates the same.
TEST_F(KeyUpgradeFromBefore, OpeningRewritesTheKeysOfTheTextsThatNeedIt) {
    const FolderCheck check = prepareProgramFolder(before.path());
    ASSERT_TRUE(check.ok) << check.message.toStdString();
    db::Connection c = openDictionary(before);
    EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%UNOCASE%'")).toInt(), 0);
    const QStringList upgraded = storedKeys(c);
    EXPECT_EQ(upgraded, storedKeys(openDictionary(fresh)));
    // Only keys of texts with the dotted letters or marks were touched.
    int changed = 0;
    for (qsizetype i = 0; i < upgraded.size(); ++i)
        if (upgraded[i] != asBefore[i]) {
            EXPECT_TRUE(text::holdsLateFoldLetters(asBefore[i])) << asBefore[i].toStdString();
            ++changed;
        }
    EXPECT_GT(changed, 28);
}

TEST_F(KeyUpgradeFromBefore, AFailedUpgradeLeavesTheFileUnchanged) {
    {
        db::Connection c = openDictionary(before);
        // Every key is rewritten, then the last step fails (a full disk):
        // all of it must be undone.
        auto failing = [](const db::Connection& up) {
            upgradeDictionaryData(up);
            throw AppError(err::Unspecified, QStringLiteral("test"), QStringLiteral("disk full"));
        };
        EXPECT_THROW(db::ensureSchema(c, failing), AppError);
        EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    }
    db::Connection c = openDictionary(before);
    EXPECT_EQ(storedKeys(c), asBefore);
}

}  // namespace
