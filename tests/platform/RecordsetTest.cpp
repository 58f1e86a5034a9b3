/*
 * Checks a recordset that holds a snapshot of a query's rows, through moving, finding, editing,
 * adding and deleting. The fixture fills a temporary dictionary over one connection and then opens
 * the recordset, so rows written later by plain SQL show up after a Requery. Edits go from
 * setValue to a pending state, and from there to the database by Update or away by CancelUpdate.
 * Many tests read the table again by SQL, or over a second connection, to tell what is stored from
 * what the snapshot shows.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::db;

namespace {

// Six rows, in snapshot order from position 0: apple, bread, Child, don't go, water, ọba. The
// Yoruba of apple is empty text and that of bread is Null, which several tests rely on.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dict.ok());
        path = dict.databasePath();
        conn = dict.connect();
        // Inserted out of order: the recordset sorts by English, case-blind.
        for (const auto& [en, yo] :
             std::vector<std::pair<QString, QVariant>>{{QStringLiteral("water"), QStringLiteral("omi")},
                                                       {QStringLiteral("Child"), QStringLiteral("ọmọ")},
                                                       {QStringLiteral("bread"), QVariant()},
                                                       {QStringLiteral("don't go"), QStringLiteral("má lọ")},
                                                       {QStringLiteral("ọba"), QStringLiteral("ọba")},
                                                       {QStringLiteral("apple"), QStringLiteral("")}})
            conn->exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba) VALUES (?, ?)"), {en, yo});
        // Opened after the inserts, since the snapshot takes the rows that are there when it is
        // read.
        rs = open();
    }
    std::unique_ptr<Recordset> open() {
        return Recordset::open(conn, QStringLiteral("SELECT * FROM ENGYOR ORDER BY English"), {},
                               QStringLiteral("ENGYOR"), QStringLiteral("EngID"));
    }
    QStringList english() const { return rs->columnTexts(u"english"); }

    // Members are destroyed in reverse order, so the recordset and this connection are let go
    // before the temporary dictionary.
    orv::test::TempDictionary dict;
    QString path;
    std::shared_ptr<Connection> conn;
    std::unique_ptr<Recordset> rs;
};

TEST_F(RecordsetTest, OrdersCaseBlindAndReadsFieldsByAnyCase) {
    // Child falls between bread and don't go because case is ignored; ọba comes after water
    // because ọ (U+1ECD) lies beyond the ASCII letters.
    EXPECT_EQ(english(), (QStringList{u"apple"_qs, u"bread"_qs, u"Child"_qs, u"don't go"_qs, u"water"_qs, u"ọba"_qs}));
    EXPECT_TRUE(rs->hasCurrent());
    EXPECT_EQ(rs->text(u"ENGLISH"), u"apple");
    EXPECT_EQ(rs->fieldIndex(u"yoruba"), rs->fieldIndex(u"Yoruba"));
    EXPECT_EQ(rs->fieldIndex(u"Mylang"), rs->fieldIndex(u"MyLang"));
    EXPECT_EQ(rs->fieldIndex(u"nosuch"), -1);
}

TEST_F(RecordsetTest, NullIsKeptApartFromEmptyText) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"apple"_qs);
    EXPECT_FALSE(rs->isNull(u"Yoruba"));
    EXPECT_EQ(rs->text(u"Yoruba"), u"");
    rs->Find(u"English", Recordset::FindOp::Equal, u"bread"_qs);
    EXPECT_TRUE(rs->isNull(u"Yoruba"));
    // QString compares a null string equal to an empty one, so this passes for both rows; isNull
    // is what tells them apart.
    EXPECT_EQ(rs->text(u"Yoruba"), QString());
}

TEST_F(RecordsetTest, MovesAndEnds) {
    EXPECT_FALSE(rs->BOF());
    // One step before the first row is allowed and leaves no current row, so reading a value there
    // throws.
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_THROW(rs->value(u"English"), AppError);
    rs->MoveLast();
    EXPECT_EQ(rs->text(u"English"), u"ọba");
    rs->MoveNext();
    EXPECT_TRUE(rs->atEOF());
    try {
        // The first step past the last row reached the end quietly; a second one from there raises
        // the error.
        rs->MoveNext();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::NoCurrentRecord);
    }
}

TEST_F(RecordsetTest, EmptyRecordsetIsAtBothEnds) {
    conn->exec(QStringLiteral("DELETE FROM ENGYOR"));
    // The rows were deleted by SQL behind the recordset, which learns of it here.
    rs->Requery();
    EXPECT_TRUE(rs->BOF());
    EXPECT_TRUE(rs->atEOF());
    try {
        rs->MoveFirst();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::NoCurrentRecord);
    }
    // Unlike MoveFirst, a Find over no rows does not throw; it ends at EOF as a search without a
    // hit does.
    rs->Find(QStringLiteral("English LIKE 'a*'"));
    EXPECT_TRUE(rs->atEOF());
}

struct FindCase {
    const char* criterion;
    const char* start;     // English of the row to start at
    const char* expected;  // English of the hit, nullptr for EOF
};

// Inherits the fixture, so each case starts from a fresh copy of the six rows.
class FindTest : public RecordsetTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, FindsForwardFromTheCurrentRowInclusive) {
    const FindCase& c = GetParam();
    rs->Find(u"English", Recordset::FindOp::Equal, QString::fromUtf8(c.start));
    // Stops a case whose start row is misspelt, which would otherwise search from the end and
    // could pass as a miss.
    ASSERT_TRUE(rs->hasCurrent());
    rs->Find(QString::fromUtf8(c.criterion));
    if (c.expected) {
        ASSERT_TRUE(rs->hasCurrent()) << c.criterion;
        EXPECT_EQ(rs->text(u"English"), QString::fromUtf8(c.expected)) << c.criterion;
    } else {
        EXPECT_TRUE(rs->atEOF()) << c.criterion;
    }
}

// A search runs from the start row to the end and does not wrap round. From Child, '*a*' passes
// Child and don't go, which have no a, and stops at water; from bread it stops at once. For 'o*'
// from apple there is no hit, as ọba begins with another letter.
INSTANTIATE_TEST_SUITE_P(
    Criteria, FindTest,
    ::testing::Values(FindCase{"English LIKE 'w*'", "apple", "water"}, FindCase{"English LIKE 'w%'", "apple", "water"},
                      FindCase{"English LIKE '*a*'", "bread", "bread"},  // current row included
                      FindCase{"English LIKE '*a*'", "Child", "water"},
                      FindCase{"English LIKE 'CHILD'", "apple", "Child"},       // case-blind
                      FindCase{"English LIKE 'Ọ*'", "apple", "ọba"},            // non-ASCII case-blind
                      FindCase{"English LIKE 'o*'", "apple", nullptr},          // accents matter
                      FindCase{"English LIKE 'don''t*'", "apple", "don't go"},  // doubled apostrophe
                      FindCase{"English LIKE 'don_t go'", "apple", nullptr},    // _ is a plain letter here
                      FindCase{"Yoruba LIKE '*'", "apple", "apple"},            // "" matches a run
                      FindCase{"Yoruba LIKE '*'", "bread", "Child"},            // Null never matches
                      FindCase{"yoruba = 'ỌMỌ'", "apple", "Child"},
                      FindCase{"Yoruba >= !", "bread", "Child"},  // Null excluded
                      FindCase{"English LIKE 'zzz*'", "apple", nullptr}));

TEST_F(RecordsetTest, FindTakesPatternTextAsData) {
    conn->exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES (?)"), {u"100% [sure]"_qs});
    rs->Requery();
    // Read as a set of letters, [sure] would stand for a single character and the stored text
    // would not match; the hit shows that brackets are plain text.
    rs->Find(u"English", Recordset::FindOp::Like, u"100% [sure]"_qs);
    ASSERT_TRUE(rs->hasCurrent());
    EXPECT_EQ(rs->text(u"English"), u"100% [sure]");
    // Find looks forward from the current row, so without this the rows before the last hit would
    // go unsearched and the miss would prove little.
    rs->MoveFirst();
    rs->Find(u"English", Recordset::FindOp::Like, u"' OR 1=1 --"_qs);
    EXPECT_TRUE(rs->atEOF());
}

TEST_F(RecordsetTest, BadCriteriaRaise3001) {
    // In turn: no operator, a pattern without quotes, an unknown column, two conditions joined by
    // and, and text left over after a complete condition.
    for (const char* bad : {"English", "English LIKE w*", "nosuch LIKE 'a'", "ibo_search >= ! and Ibo_Multi_Ind =YES",
                            "English LIKE 'a' OR 1=1"}) {
        try {
            rs->Find(QString::fromUtf8(bad));
            // Records the failure without leaving the loop, so the remaining criteria are still
            // tried.
            ADD_FAILURE() << bad;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), err::BadCriterion) << bad;
        }
    }
}

TEST_F(RecordsetTest, EditsStayPendingUntilUpdateAndMovingDropsThem) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"water"_qs);
    QSignalSpy moved(rs.get(), &Recordset::currentChanged);
    rs->setValue(u"Yoruba", u"omi tútù"_qs);
    // The recordset reads back its own pending value, while the query below still gets the stored
    // one.
    EXPECT_EQ(rs->text(u"Yoruba"), u"omi tútù");
    EXPECT_TRUE(rs->editPending());
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Yoruba FROM ENGYOR WHERE English='water'")).toString(), u"omi");

    rs->MoveFirst();  // moving never saves
    rs->Find(u"English", Recordset::FindOp::Equal, u"water"_qs);
    EXPECT_EQ(rs->text(u"Yoruba"), u"omi");

    rs->setValue(u"Yoruba", u"omi tútù"_qs);
    // Drops the pending value without moving, so the same row shows omi again.
    rs->CancelUpdate();
    EXPECT_EQ(rs->text(u"Yoruba"), u"omi");

    rs->setValue(u"Yoruba", u"omi tútù"_qs);
    rs->Update();
    EXPECT_FALSE(rs->editPending());
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Yoruba FROM ENGYOR WHERE English='water'")).toString(), u"omi tútù");
    // A lower bound: further signals are allowed, and a change that emits more of them keeps this
    // test passing.
    EXPECT_GE(moved.count(), 3);
}

TEST_F(RecordsetTest, NumbersAreCheckedAndStoredAsNumbers) {
    // Text that reads as a number is accepted and converted; text that does not is refused by
    // setValue itself, before any Update.
    rs->setValue(u"Cat_order", u"12"_qs);
    rs->Update();
    EXPECT_EQ(rs->value(u"cat_order").toLongLong(), 12);
    try {
        rs->setValue(u"Cat_order", u"twelve"_qs);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    // setValue takes this number, since 40000 is a number; the range, which ends at 32767, is
    // enforced when Update runs.
    rs->setValue(u"Cat_order", 40000);  // beyond the stored 16-bit range
    EXPECT_THROW(rs->Update(), AppError);
    // The refused value is still pending after the failed Update; cancelling brings back the
    // stored 12.
    rs->CancelUpdate();
    EXPECT_EQ(rs->value(u"cat_order").toLongLong(), 12);
}

TEST_F(RecordsetTest, AddNewAppendsAndGetsAKey) {
    const qsizetype before = rs->recordCount();
    rs->MoveFirst();
    rs->AddNew();
    // Positions count from 0, so with six rows the new one stands at 6, one past the old last row.
    EXPECT_EQ(rs->position(), before);
    rs->setValue(u"English", u"aardvark"_qs);
    rs->Update();
    EXPECT_EQ(rs->recordCount(), before + 1);
    // The key was never set here; it can be read from the row straight after Update.
    EXPECT_GT(rs->value(u"EngID").toLongLong(), 0);
    EXPECT_EQ(english().last(), u"aardvark");  // appended, not re-sorted
    // The bookmark is taken on the new row and still leads back to it after a move elsewhere.
    const QVariant key = rs->Bookmark();
    rs->MoveFirst();
    rs->setBookmark(key);
    EXPECT_EQ(rs->text(u"English"), u"aardvark");
}

TEST_F(RecordsetTest, CancelledAddNewReturnsToThePreviousRow) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"bread"_qs);
    const qsizetype before = rs->recordCount();
    rs->AddNew();
    rs->setValue(u"English", u"zebra"_qs);
    rs->CancelUpdate();
    EXPECT_EQ(rs->recordCount(), before);
    EXPECT_EQ(rs->text(u"English"), u"bread");
}

TEST_F(RecordsetTest, DuplicateEnglishIsRefusedAndValuesStayPending) {
    rs->AddNew();
    rs->setValue(u"English", u"WATER"_qs);  // equal to "water" without regard to case
    try {
        rs->Update();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::Unspecified);
    }
    // A failed Update keeps the new row and its values, so a caller can correct them and try again
    // or must cancel.
    EXPECT_TRUE(rs->editPending());
    EXPECT_EQ(rs->text(u"English"), u"WATER");
    rs->CancelUpdate();
}

TEST_F(RecordsetTest, SnapshotKeepsRowsDeletedElsewhereUntilRequery) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"water"_qs);
    Connection other = Connection::open(path);
    other.exec(QStringLiteral("DELETE FROM ENGYOR WHERE English = ?"), {u"water"_qs});
    // The other connection's delete has reached the file, but the snapshot is not read again by
    // itself.
    EXPECT_EQ(rs->text(u"Yoruba"), u"omi");  // still in the snapshot
    rs->setValue(u"Yoruba", u"x"_qs);
    try {
        // The edit has no stored row left to change, and Update reports that instead of passing
        // quietly.
        rs->Update();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::RowChanged);
    }
    // The edit outlives the failed Update, so it is dropped before the rows are read again.
    rs->CancelUpdate();
    rs->Requery();
    EXPECT_FALSE(english().contains(u"water"_qs));
}

TEST_F(RecordsetTest, ChangesThroughTheSnapshotAreSeenByOtherConnections) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"don't go"_qs);
    rs->setValue(u"Hausa", u"kada ka tafi"_qs);
    rs->Update();
    Connection other = Connection::open(path);
    // Equality ignores case on this connection too: DON'T GO finds the row stored as don't go.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT Hausa FROM ENGYOR WHERE English = ?"), {u"DON'T GO"_qs}).toString(),
              u"kada ka tafi");
}

TEST_F(RecordsetTest, DeleteRemovesTheRowEverywhere) {
    rs->Find(u"English", Recordset::FindOp::Equal, u"bread"_qs);
    rs->Delete();
    // The row leaves the snapshot at once, without a Requery; the count below shows that it has
    // left the table as well.
    EXPECT_FALSE(english().contains(u"bread"_qs));
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English='bread'")).toInt(), 0);
}

TEST_F(RecordsetTest, WideTextArrivingLaterKeepsEarlierValues) {
    // The English column starts as one-byte text; an edit with a wider
    // letter must keep every other value intact.
    rs->Find(u"English", Recordset::FindOp::Equal, u"apple"_qs);
    rs->setValue(u"English", u"àpple ẹ"_qs);
    rs->Update();
    EXPECT_TRUE(english().contains(u"àpple ẹ"_qs));
    EXPECT_TRUE(english().contains(u"water"_qs));
    EXPECT_TRUE(english().contains(u"don't go"_qs));
}

}  // namespace

namespace {

// A large table whose texts lengthen row by row, beyond what its first rows
// let the load reserve: every value still reads back as stored.
TEST_F(RecordsetTest, LargeTableWithLengtheningTextsReadsBackWhole) {
    {
        // One transaction for the 9000 inserts; otherwise SQLite would commit each of them
        // separately, which is far slower.
        Transaction tx(*conn);
        for (int i = 0; i < 9000; ++i) {
            // The test for 7 comes first, so row 77 is Null although 11 divides it too. Row 11 is
            // empty text, row 1 has one letter, and row 8999 has 8999 / 100 + 1 = 90.
            const QVariant yo = i % 7 == 0 ? QVariant() : i % 11 == 0 ? QVariant(u""_qs)
                                                                      : QVariant(QString(i / 100 + 1, u'ọ'));
            conn->exec(QStringLiteral("INSERT INTO ENGYOR (English, Yoruba) VALUES (?, ?)"),
                       {QStringLiteral("word %1").arg(i), yo});
        }
        tx.commit();
    }
    auto table = Recordset::openTable(conn, u"ENGYOR"_qs, u"English ASC"_qs, u"EngID"_qs);
    QStringList english, yoruba;
    // The same rows read directly from the database, in the order openTable should give, serve as
    // the expected values.
    Statement st = conn->prepare(
        QStringLiteral("SELECT English, Yoruba FROM ENGYOR ORDER BY English COLLATE UNOCASE ASC, EngID ASC"));
    while (st.step()) {
        english << st.text(0);
        yoruba << st.text(1);
    }
    EXPECT_EQ(table->columnTexts(u"English"), english);
    const QStringList read = table->columnTexts(u"Yoruba");
    // The loop indexes both lists by the size of one, so a difference in length must stop the test
    // here.
    ASSERT_EQ(read.size(), yoruba.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        ASSERT_EQ(read[i], yoruba[i]) << i;
        // The comparison above treats Null and empty text as equal, so the difference is checked
        // separately.
        ASSERT_EQ(read[i].isNull(), yoruba[i].isNull()) << i;
    }
}

TEST_F(RecordsetTest, TableOrderIsTheDatabasesCaseBlindOrder) {
    // The two Null rows have equal sort values, so their order rests on the key alone.
    for (const QVariant& en : {QVariant(u"Ọbẹ"_qs), QVariant(), QVariant(u"Zebra"_qs), QVariant(u"àpple"_qs),
                               QVariant(u"apple pie"_qs), QVariant(u"APPLES"_qs), QVariant(), QVariant(u"ẹ̀kọ́"_qs)})
        conn->exec(QStringLiteral("INSERT INTO ENGYOR (English) VALUES (?)"), {en});
    auto table = Recordset::openTable(conn, u"ENGYOR"_qs, u"English ASC"_qs, u"EngID"_qs);
    // Keys are collected as text because columnTexts returns text for a number column too.
    QStringList expected;
    Statement st = conn->prepare(QStringLiteral("SELECT EngID FROM ENGYOR ORDER BY English COLLATE UNOCASE ASC, EngID ASC"));
    while (st.step()) expected << st.text(0);
    EXPECT_EQ(table->columnTexts(u"EngID"), expected);

    auto reversed = Recordset::openTable(conn, u"ENGYOR"_qs, u"English DESC"_qs, u"EngID"_qs);
    // Ọbẹ and ọba agree in their first two letters once case is ignored; at the third, ẹ lies
    // beyond a, so Ọbẹ comes first in descending order.
    QStringList english = reversed->columnTexts(u"English");
    EXPECT_EQ(english.first(), u"Ọbẹ");  // ọ (U+1ECD) sorts after ẹ (U+1EB9)
    // SQLite sorts Null before any text, which puts it last when the order is reversed.
    EXPECT_TRUE(english.last().isNull());
}

}  // namespace

namespace {

TEST_F(RecordsetTest, ACancelledAddKeepsTheRowsAddedAndChangedBeforeIt) {
    rs->AddNew();
    rs->setValue(u"English", u"aardvark"_qs);
    rs->setValue(u"Yoruba", u"ẹranko"_qs);
    rs->Update();
    // The added row is the last one and a search goes forward, so water would not be found from
    // there.
    rs->MoveFirst();
    rs->Find(u"English", Recordset::FindOp::Equal, u"water"_qs);
    rs->setValue(u"Yoruba", u"omi tútù"_qs);
    rs->Update();
    rs->AddNew();
    rs->setValue(u"English", u"zebra"_qs);
    // Cancelling must take away the zebra row alone and leave the earlier added row and the edited
    // one as they were.
    rs->CancelUpdate();
    // No MoveFirst is needed: the cancel went back to water at position 4, and aardvark was
    // appended after it, at 6. For water itself the search must start from the top again.
    rs->Find(u"English", Recordset::FindOp::Equal, u"aardvark"_qs);
    EXPECT_EQ(rs->text(u"Yoruba"), u"ẹranko");
    rs->MoveFirst();
    rs->Find(u"English", Recordset::FindOp::Equal, u"water"_qs);
    EXPECT_EQ(rs->text(u"Yoruba"), u"omi tútù");
}

}  // namespace
