#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <memory>
#include <vector>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbText.h"
#include "support/TempDictionary.h"
#include "text/KeyWriters.h"
#include "text/SearchKeys.h"

using orv::text::KeyWriterState;
using orv::db::Connection;
using orv::db::Recordset;
using namespace orv::text;

namespace {

const QString sep = QStringLiteral("   ");
const QString omo = QStringLiteral("\u1ECDm\u1ECD");    // Yoruba: child
const QString ulo = QStringLiteral("\u1EE5l\u1ECD");    // Igbo: house
const QString danuwa = QStringLiteral("\u0257an'uwa");  // Hausa: brother

// A dictionary file with two entries and the shared entry recordset over it,
// standing on the first entry ("child").
class KeyWriters : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dict.ok());
        conn = dict.connect();
        conn->exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba, Ibo, Hausa) VALUES (?,?,?,?)"),
                   {QStringLiteral("child"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")});
        conn->exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES ('water')"));
        entries = Recordset::open(conn, QStringLiteral("SELECT * FROM ENGYOR ORDER BY English"), {},
                                  QStringLiteral("ENGYOR"), QStringLiteral("EngID"));
        entries->MoveFirst();
        id = entries->value(u"EngID");
    }

    // What the database holds now, read past the recordset.
    QVariant stored(const QString& column) const {
        return conn->scalar(QStringLiteral("SELECT %1 FROM ENGYOR WHERE EngID = ?").arg(column), {id});
    }

    orv::test::TempDictionary dict;
    std::shared_ptr<Connection> conn;
    std::unique_ptr<Recordset> entries;
    QVariant id;
    KeyWriterState state;
};

// The save: the flag is "NO", each translation's backup holds the box text,
// and the writers run English, Yoruba, Igbo, Hausa.
TEST_F(KeyWriters, SaveWritesAllFourKeysAndTheTranslationTexts) {
    state.Add_Process_test = QStringLiteral("NO");
    QString english = QStringLiteral("don't go");
    EXPECT_EQ(Store_English_Search(english, *entries, state), QString());
    state.txtYoruba_bakup = omo;
    QString yoruba = omo;
    EXPECT_EQ(Store_Yoruba_Search(yoruba, *entries, state), QString());
    state.txtIbo_bakup = QStringLiteral("n'") + ulo;
    QString ibo = state.txtIbo_bakup;
    Store_Ibo_Search(ibo, *entries, state);
    state.txtHausa_bakup = danuwa;
    QString hausa = danuwa;
    Store_Hausa_Search(hausa, *entries, state);

    EXPECT_EQ(stored("English_search").toString(), "dont go" + sep + "don't go");
    EXPECT_EQ(stored("Yoruba_search").toString(), "omo" + sep + omo);
    EXPECT_EQ(stored("Ibo_search").toString(), "n'ulo" + sep + "n'" + ulo);
    EXPECT_EQ(stored("Hausa_search").toString(), "dan'uwa" + sep + danuwa);
    EXPECT_EQ(stored("Yoruba").toString(), omo);
    EXPECT_EQ(stored("Ibo").toString(), "n'" + ulo);
    EXPECT_EQ(stored("Hausa").toString(), danuwa);
    EXPECT_EQ(stored("English").toString(), QStringLiteral("child"));  // English has no text write
    EXPECT_TRUE(stored("MyLang_search").isNull());
    EXPECT_FALSE(entries->editPending());

    // The folded texts without apostrophes, for the reverse dictionaries.
    EXPECT_EQ(state.txtYoruba_Asc77, QStringLiteral("omo"));
    EXPECT_EQ(state.txtIbo_Asc77, QStringLiteral("nulo"));
    EXPECT_EQ(state.txtHausa_Asc77, QStringLiteral("danuwa"));
    // The arguments are folded in place; English loses its apostrophes.
    EXPECT_EQ(english, QStringLiteral("dont go"));
    EXPECT_EQ(yoruba, QStringLiteral("omo"));
    EXPECT_EQ(ibo, QStringLiteral("n'ulo"));
    EXPECT_EQ(hausa, QStringLiteral("dan'uwa"));
}

// Rows made without the maintenance window take their keys from
// entrySearchKeys(); for any box texts they must be the keys a save writes,
// capitals and outer blanks included.
TEST_F(KeyWriters, EntrySearchKeysAreTheKeysASaveWrites) {
    struct Boxes {
        QString english, yoruba, ibo, hausa;
    };
    const std::vector<Boxes> cases = {
        {"child", omo, ulo, danuwa},
        {"  Don't Go ", "  \u1ECCM\u1ECC\u0300 ", "N'" + ulo, " \u0181AN'UWA"},
        {"<1.1> A", "<1.1> \u1EB8 K\u00DA <1.2> j\u1ECD\u0300\u1ECD\u0301", "", "   "},
    };
    state.Add_Process_test = QStringLiteral("NO");
    for (const Boxes& b : cases) {
        SCOPED_TRACE(b.english.toStdString());
        auto box = [](const QString& t) { return orv::vb::Trim(orv::vb::LCase(t)); };
        QString english = box(b.english);
        Store_English_Search(english, *entries, state);
        state.txtYoruba_bakup = box(b.yoruba);
        QString yoruba = state.txtYoruba_bakup;
        Store_Yoruba_Search(yoruba, *entries, state);
        state.txtIbo_bakup = box(b.ibo);
        QString ibo = state.txtIbo_bakup;
        Store_Ibo_Search(ibo, *entries, state);
        state.txtHausa_bakup = box(b.hausa);
        QString hausa = state.txtHausa_bakup;
        Store_Hausa_Search(hausa, *entries, state);

        const EntrySearchKeys k = entrySearchKeys(b.english, b.yoruba, b.ibo, b.hausa);
        EXPECT_EQ(stored("English_search").toString(), k.english);
        EXPECT_EQ(stored("Yoruba_search").toString(), k.yoruba);
        EXPECT_EQ(stored("Ibo_search").toString(), k.ibo);
        EXPECT_EQ(stored("Hausa_search").toString(), k.hausa);
    }
}

// Only exactly "YES" holds the translation writers back; English always writes.
TEST_F(KeyWriters, AddProcessFlagGuardsTheTranslationWritersExactly) {
    struct Case {
        QString flag;
        bool writes;
    };
    for (const Case& c : std::vector<Case>{{"YES", false}, {"yes", true}, {"", true}, {"NO", true}}) {
        SCOPED_TRACE(c.flag.toStdString());
        conn->exec(QStringLiteral("UPDATE ENGYOR SET English_search = NULL, Ibo_search = NULL, Ibo = 'old'"));
        state = KeyWriterState{};
        state.Add_Process_test = c.flag;
        state.txtIbo_bakup = ulo;

        QString ibo = ulo;
        Store_Ibo_Search(ibo, *entries, state);
        QString english = QStringLiteral("child");
        Store_English_Search(english, *entries, state);

        EXPECT_EQ(ibo, QStringLiteral("ulo"));                 // folded either way
        EXPECT_EQ(state.txtIbo_Asc77, QStringLiteral("ulo"));  // set either way
        EXPECT_EQ(stored("English_search").toString(), "child" + sep + "child");
        if (c.writes) {
            EXPECT_EQ(stored("Ibo_search").toString(), "ulo" + sep + ulo);
            EXPECT_EQ(stored("Ibo").toString(), ulo);
        } else {
            EXPECT_TRUE(stored("Ibo_search").isNull());
            EXPECT_EQ(stored("Ibo").toString(), QStringLiteral("old"));
        }
        EXPECT_FALSE(entries->editPending());
    }
}

// The text column comes from the window's backup variable, lower-cased and
// trimmed, not from the argument.
TEST_F(KeyWriters, TextColumnComesFromTheBackup) {
    state.txtYoruba_bakup = QStringLiteral("  \u1ECCM\u1ECC  ");
    QString yoruba = QStringLiteral("omi");
    Store_Yoruba_Search(yoruba, *entries, state);
    EXPECT_EQ(stored("Yoruba").toString(), omo);
    EXPECT_EQ(stored("Yoruba_search").toString(), "omi" + sep + "omi");
}

// Texts go to the database as bound values: apostrophes and anything that
// looks like SQL are stored exactly as given.
TEST_F(KeyWriters, ApostrophesReachTheRowUnharmed) {
    const QString hostile = QStringLiteral("'ya'); delete from engyor; --");
    state.txtHausa_bakup = hostile;
    QString hausa = hostile;
    Store_Hausa_Search(hausa, *entries, state);
    EXPECT_EQ(stored("Hausa").toString(), hostile);
    EXPECT_EQ(stored("Hausa_search").toString(), hostile + sep + hostile);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toInt(), 2);
}

TEST_F(KeyWriters, EmptyTextGivesAKeyOfThreeBlanks) {
    state.Add_Process_test = QStringLiteral("NO");
    state.txtYoruba_bakup.clear();
    QString yoruba;
    Store_Yoruba_Search(yoruba, *entries, state);
    EXPECT_EQ(stored("Yoruba_search").toString(), sep);
    EXPECT_EQ(stored("Yoruba").toString(), QString());
    EXPECT_TRUE(state.txtYoruba_Asc77.isEmpty());
}

// Without a current row the first field write fails; the fold and the
// folded copy have already happened and stay.
TEST_F(KeyWriters, NoCurrentRowFailsAfterTheFold) {
    entries->MoveLast();
    entries->MoveNext();
    ASSERT_TRUE(entries->atEOF());
    state.txtIbo_bakup = ulo;
    QString ibo = ulo;
    try {
        Store_Ibo_Search(ibo, *entries, state);
        FAIL() << "expected an error";
    } catch (const orv::AppError& e) {
        EXPECT_EQ(e.number(), orv::err::NoCurrentRecord);
    }
    EXPECT_EQ(ibo, QStringLiteral("ulo"));
    EXPECT_EQ(state.txtIbo_Asc77, QStringLiteral("ulo"));
}

// A row that cannot be saved raises to the caller and leaves the assigned
// values pending, for the caller's handler to cancel.
TEST_F(KeyWriters, FailedUpdateLeavesTheValuesPending) {
    conn->exec(QStringLiteral("DELETE FROM ENGYOR WHERE EngID = ?"), {id});
    state.txtHausa_bakup = danuwa;
    QString hausa = danuwa;
    EXPECT_THROW(Store_Hausa_Search(hausa, *entries, state), orv::AppError);
    EXPECT_TRUE(entries->editPending());
    EXPECT_EQ(entries->text(u"Hausa_search"), "dan'uwa" + sep + danuwa);
    entries->CancelUpdate();
    EXPECT_EQ(entries->text(u"Hausa"), QStringLiteral("old"));
}

// The folds for the reverse-row add touch no row and leave the same folded
// copy the writers leave.
TEST_F(KeyWriters, AscFoldsTouchNoRow) {
    struct Case {
        QString (*fold)(QString&, KeyWriterState&);
        QString KeyWriterState::*var;
        QString text, folded, asc77;
    };
    const QString joo = QStringLiteral("j\u1ECD\u0300\u1ECD\u0301");  // please
    const std::vector<Case> cases = {
        {Fold_Yoruba_Asc77, &KeyWriterState::txtYoruba_Asc77, joo, "joo", "joo"},
        {Fold_Ibo_Asc77, &KeyWriterState::txtIbo_Asc77, "n'" + ulo, "n'ulo", "nulo"},
        {Fold_Hausa_Asc77, &KeyWriterState::txtHausa_Asc77, "'yar'uwa", "'yar'uwa", "yaruwa"},
    };
    for (const Case& c : cases) {
        QString arg = c.text;
        EXPECT_EQ(c.fold(arg, state), QString());
        EXPECT_EQ(arg, c.folded);
        EXPECT_EQ(state.*c.var, c.asc77);
    }
    EXPECT_FALSE(entries->editPending());
    EXPECT_TRUE(stored("Yoruba_search").isNull());

    // The Yoruba writer leaves the same copy as the Yoruba fold.
    QString yoruba = joo;
    state.txtYoruba_Asc77.clear();
    Store_Yoruba_Search(yoruba, *entries, state);
    EXPECT_EQ(state.txtYoruba_Asc77, QStringLiteral("joo"));
}

}  // namespace
