/*
 * Tests the walks through the dictionary's records: by media flag, by category, and by a pattern
 * in the Other Lang text. A test places the recordset with goTo, then queues answers in the order
 * they will be needed: ui->msg for message boxes, next and stop for entries shown. The walk runs
 * to its end inside the call that starts it, so the queue must be complete before the menu, list,
 * combo or button is used. Afterwards shown lists the entries presented, and verifyDone checks
 * that the queued answers were used. Several tests replace the engine's finder, to record the
 * criterion or to make it fail.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QAction>
#include <QTest>

#include "support/FakeWindowServices.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "mainwindow/SearchFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// Asked when no further hit is found. Yes starts again from the first row and No ends the walk, so
// a walk without hits repeats the question until No.
const QString kEndOfRecords = QStringLiteral("End of records reached. Start search from begining of records?");
// Asked before an entry is shown: Yes shows it and the question is not repeated in that walk, No
// skips to the next hit and asks again, Cancel ends the walk on the entry in question.
const QString kPlayData = QStringLiteral("Play Audio and MultiMedia data?");

// ---- media walks ---------------------------------------------------------------

class MediaWalkTest : public SearchFixture {};

TEST_F(MediaWalkTest, VisitsOnlyEntriesFlaggedNoAndWrapsAtTheEnd) {
    goTo(QStringLiteral("a recipe"));
    // One Yes is enough for all four entries that follow.
    ui->msg(kPlayData, mb::Yes, QStringLiteral("Play Data"), 35);
    next();  // child
    next();  // son
    next();  // zebra, the last row: the walk wraps without asking
    stop();  // child again
    control<QAction>(main, "Yoruba_no_Audio_Menu")->trigger();
    ui->verifyDone();
    // The second child shows that the walk does not stop when it has come full circle; it goes on
    // until the user ends it.
    EXPECT_EQ(shown, (QStringList{"child", "son", "zebra", "child"}));
    EXPECT_EQ(ui->asked()[0].style, 35);
    EXPECT_EQ(ui->asked()[0].title, u"Play Data");
    EXPECT_EQ(current(), u"child");
    // The menu's language is kept here as a tag and also picks the folder in the picture path
    // below.
    EXPECT_EQ(vars().exttest, u"yoruba");
    // The picture of the end entry in the walk's language.
    EXPECT_EQ(vars().Multimedia99, folder() + QStringLiteral("\\video\\yoruba\\4_omo.jpg"));
    EXPECT_TRUE(control<PictureBox>(main, "Picture1")->hasPicture());
    expectIdle();
}

TEST_F(MediaWalkTest, FirstHitQuestionNoSkipsCancelEnds) {
    // The category variable and the combo are filled beforehand so that the test can see the end
    // of the walk clear them, even though this walk does not go by category.
    vars().category_data = QStringLiteral("family");
    control<QComboBox>(main, "DataCombo1")->setCurrentIndex(0);
    rs().moveTo(rs().recordCount());  // past the last row: the walk begins at the first
    ui->msg(kPlayData, mb::No, QStringLiteral("Play Data"), 35);      // child skipped
    ui->msg(kPlayData, mb::Cancel, QStringLiteral("Play Data"), 35);  // son: the walk ends here
    control<QAction>(main, "Yoruba_no_Audio_Menu")->trigger();
    ui->verifyDone();
    EXPECT_TRUE(shown.isEmpty());
    // Cancel leaves the recordset on the entry it was asked about, although that entry was not
    // shown.
    EXPECT_EQ(current(), u"son");
    EXPECT_EQ(vars().category_data, u"");
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->currentText(), u"");
    expectIdle();
}

TEST_F(MediaWalkTest, NoMatchAsksUntilNoAndEndsOnTheFirstRow) {
    // Marker values that a walk with a language tag would overwrite.
    vars().exttest = QStringLiteral("keep");
    vars().Multimedia99 = QStringLiteral("keep too");
    goTo(QStringLiteral("son"));
    // Starting from son, the first search reaches the end; Yes repeats it from the top, again
    // without a hit, and No ends it. The walk then rests on the first row, not on son where it
    // started.
    ui->msg(kEndOfRecords, mb::Yes, QStringLiteral("Audio Search Words/Phrases"), 36);
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    control<QAction>(main, "English_no_Multimedia_Data_Menu")
        ->trigger();  // English with no Multimedia Data: none flagged
    ui->verifyDone();
    EXPECT_EQ(lastPrompt().title, u"Audio Search Words/Phrases");
    EXPECT_EQ(current(), u"a recipe");
    // Walks without a language tag leave the picture variables alone.
    EXPECT_EQ(vars().exttest, u"keep");
    EXPECT_EQ(vars().Multimedia99, u"keep too");
    expectIdle();
}

TEST_F(MediaWalkTest, EndEntryWithoutPictureColumnHandsTheFolderToThePicture) {
    goTo(QStringLiteral("son"));
    ui->msg(kPlayData, mb::Yes, QStringLiteral("Play Data"), 35);
    // The walk looks at the current row first, so son itself is the first entry shown and also the
    // last.
    stop();
    control<QAction>(main, "Yoruba_no_Audio_Menu")->trigger();
    // With no picture name to add, the path is just the program folder.
    EXPECT_EQ(vars().Multimedia99, app().programFolder());
    ui->verifyDone();
}

TEST_F(MediaWalkTest, EveryMenuWalkReadsItsOwnFlag) {
    // The flag's prefix follows the kind of walk: none for audio, d for dialogue audio, m for
    // multimedia data. A menu wired to the wrong flag would search the wrong column without any
    // visible error, so each pair is checked.
    const std::pair<const char*, const char*> walks[] = {
        {"Ibo_no_Audio_Menu", "Ibo_Multi_Ind"},
        {"Yoruba_no_Audio_Menu", "Yoruba_Multi_Ind"},
        {"Hausa_no_Audio_Menu", "Hausa_Multi_Ind"},
        {"English_no_Audio_Menu", "English_Multi_Ind"},
        {"English_no_Dialogue_Audio_Menu", "dEnglish_Multi_Ind"},
        {"Hausa_no_Dialogue_Audio_Menu", "dHausa_Multi_Ind"},
        {"Yoruba_no_Dialogue_Audio_Menu", "dYoruba_Multi_Ind"},
        {"Ibo_no_Dialogue_Audio_Menu", "dIbo_Multi_Ind"},
        {"English_no_Multimedia_Data_Menu", "mEnglish_Multi_Ind"},
        {"Hausa_no_Multimedia_Data_Menu", "mHausa_Multi_Ind"},
        {"Yoruba_no_Multimedia_Data_Menu", "mYoruba_Multi_Ind"},
        {"Ibo_no_Multimedia_Data_Menu", "mIbo_Multi_Ind"},
    };
    std::vector<search::Criterion> finds;
    main->searchEngine().setFinder([&](db::Recordset& r, const search::Criterion& c) {
        finds.push_back(c);
        // Rows count from 0, so recordCount is one past the last row. To the walk this means
        // nothing was found: it asks the end question, and the queued No ends it after a single
        // find.
        r.moveTo(r.recordCount());
    });
    for (const auto& [walk, flag] : walks) {
        finds.clear();
        ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
        control<QAction>(main, walk)->trigger();
        // Fatal because the lines below read finds[0].
        ASSERT_EQ(finds.size(), 1u);
        EXPECT_EQ(finds[0].column, QString::fromLatin1(flag));
        EXPECT_EQ(finds[0].op, db::Recordset::FindOp::Equal);
        EXPECT_EQ(finds[0].value, u"NO");
    }
    ui->verifyDone();
    expectIdle();
}

// ---- category browsing ------------------------------------------------------------

class CategoryWalkTest : public SearchFixture {
protected:
    // Compares the whole text, so food does not pick seafood. Setting the current index also
    // selects the row, as a click would. FAIL returns from this helper only; the test continues
    // with the failure recorded.
    void selectCategory(const QString& name) {
        QAbstractItemModel* m = control<QListView>(main, "DataList2")->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex idx = m->index(r, 0);
            if (idx.data().toString() == name) {
                control<QListView>(main, "DataList2")->setCurrentIndex(idx);
                return;
            }
        }
        FAIL() << "no category " << name.toStdString();
    }
};

// The category is matched anywhere in the text, so food also finds seafood. A walk from the list
// shows its first hit straight away, without the play question.
TEST_F(CategoryWalkTest, ListWalkVisitsEveryCategoryContainingTheText) {
    goTo(QStringLiteral("a recipe"));
    selectCategory(QStringLiteral("food"));
    next();  // food
    next();  // seafood
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    main->DataList2_DblClick();
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"food", "seafood"}));
    EXPECT_EQ(ui->asked().back().title, u"Audio Search Words/Phrases");
    // This is both the starting row and the first row; No at the end question returns to the first
    // row.
    EXPECT_EQ(current(), u"a recipe");
    EXPECT_EQ(vars().category_data, u"");
    EXPECT_EQ(vars().exttest, u"english");
    EXPECT_FALSE(control<QListView>(main, "DataList2")->selectionModel()->hasSelection());
    expectIdle();
}

// Starting on seafood, the walk shows it first, finds nothing more below, and after Yes begins at
// the top and reaches food. The order shown depends on the starting row, not on the table alone.
TEST_F(CategoryWalkTest, WalkStartsAtTheShownEntryAndGoesOnUntilEnd) {
    goTo(QStringLiteral("seafood"));
    selectCategory(QStringLiteral("food"));
    next();
    ui->msg(kEndOfRecords, mb::Yes, QStringLiteral("Audio Search Words/Phrases"), 36);
    stop();
    main->DataList2_DblClick();
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"seafood", "food"}));
    EXPECT_EQ(current(), u"food");
    expectIdle();
}

TEST_F(CategoryWalkTest, DoubleClickOnARowOrBesideTheRowsWalksOnce) {
    // On a row: that row's category, one walk.
    goTo(QStringLiteral("a recipe"));
    selectCategory(QStringLiteral("food"));
    const QRect row =
        control<QListView>(main, "DataList2")->visualRect(control<QListView>(main, "DataList2")->currentIndex());
    // The clicks go to the row's centre; if that lay outside the viewport they would not hit the
    // row at all.
    ASSERT_TRUE(control<QListView>(main, "DataList2")->viewport()->rect().contains(row.center()));
    next();  // food
    stop();  // seafood
    QTest::mouseClick(control<QListView>(main, "DataList2")->viewport(), Qt::LeftButton, {}, row.center());
    // Only two entries are queued for the click and the double click together, so a walk begun by
    // the single click as well would use them up too early.
    QTest::mouseDClick(control<QListView>(main, "DataList2")->viewport(), Qt::LeftButton, {}, row.center());
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"food", "seafood"}));

    // Beside the rows with no row selected: every entry with a Yoruba text.
    shown.clear();
    goTo(QStringLiteral("a recipe"));
    // Clears the current index along with the selection, so no earlier category remains for the
    // walk to pick up.
    control<QListView>(main, "DataList2")->selectionModel()->clear();
    next();  // child
    stop();  // come
    // A point far below the last row, where the view finds no item.
    QTest::mouseDClick(control<QListView>(main, "DataList2")->viewport(), Qt::LeftButton, {}, QPoint(4, 100000));
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"child", "come"}));
    expectIdle();
}

TEST_F(CategoryWalkTest, EnterInTheListWalksOtherKeysDoNot) {
    goTo(QStringLiteral("a recipe"));
    control<QListView>(main, "DataList2")->setFocus();
    selectCategory(QStringLiteral("mother's day"));
    QTest::keyClick(control<QListView>(main, "DataList2"), Qt::Key_A);
    EXPECT_TRUE(ui->asked().empty());
    // A letter typed in a list view starts its keyboard search and may move the current row, so
    // the category is selected again before Return.
    selectCategory(QStringLiteral("mother's day"));
    stop();
    QTest::keyClick(control<QListView>(main, "DataList2"), Qt::Key_Return);
    ui->verifyDone();
    EXPECT_EQ(shown, QStringList{"don't"});  // a category with an apostrophe
    expectIdle();
}

// Unlike the list, the combo puts the play question before its first entry. The entry a recipe
// belongs to two categories and is a hit for family because the text is matched anywhere in the
// field.
TEST_F(CategoryWalkTest, ComboAsksBeforeItsFirstEntry) {
    goTo(QStringLiteral("a recipe"));
    const int family = control<QComboBox>(main, "DataCombo1")->findText(QStringLiteral("family"));
    ASSERT_GE(family, 0);
    ui->msg(kPlayData, mb::No, QStringLiteral("Play Data"), 35);  // "a recipe" (recipes, family) is skipped
    ui->msg(kPlayData, mb::Yes, QStringLiteral("Play Data"), 35);
    next();  // child
    stop();  // son: no question after the Yes
    control<QComboBox>(main, "DataCombo1")->setCurrentIndex(family);
    // Setting the index from code does not start a walk, so the handler is called directly.
    main->DataCombo1_Change();
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"child", "son"}));
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->currentText(), u"");
    expectIdle();

    // Cancel ends the walk on the entry it asked about.
    goTo(QStringLiteral("a recipe"));
    ui->msg(kPlayData, mb::Cancel, QStringLiteral("Play Data"), 35);
    control<QComboBox>(main, "DataCombo1")->setCurrentIndex(family);
    main->DataCombo1_Change();
    ui->verifyDone();
    EXPECT_EQ(current(), u"a recipe");
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->currentText(), u"");
    expectIdle();
}

TEST_F(CategoryWalkTest, OnlyTheUsersChoiceInTheComboStartsAWalk) {
    control<QComboBox>(main, "DataCombo1")->setCurrentIndex(1);  // the program's own change
    // Leaves nothing chosen, so that the Down key below lands on the first category.
    control<QComboBox>(main, "DataCombo1")->setCurrentIndex(-1);
    EXPECT_TRUE(ui->asked().empty());

    goTo(QStringLiteral("a recipe"));
    control<QComboBox>(main, "DataCombo1")->setFocus();
    // Exactly one question is queued: the key press must start one walk, and Cancel ends it at
    // once.
    ui->msg(kPlayData, mb::Cancel, QStringLiteral("Play Data"), 35);
    QTest::keyClick(control<QComboBox>(main, "DataCombo1"), Qt::Key_Down);  // the user moves to the first category
    ui->verifyDone();
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->currentText(), u"");
    expectIdle();
}

TEST_F(CategoryWalkTest, SpecialValuesChooseTheirWalks) {
    goTo(QStringLiteral("a recipe"));
    next();  // child
    stop();  // food
    // A reserved value goes to the engine in place of a category name and selects a different set
    // of entries: child and food here, child and come in the walk without a choice below.
    main->searchEngine().runCategoryWalk(search::kAllHausaRecords, search::CategorySource::List);
    EXPECT_EQ(shown, (QStringList{"child", "food"}));

    // No choice at all walks every entry with a Yoruba text.
    shown.clear();
    goTo(QStringLiteral("a recipe"));
    control<QListView>(main, "DataList2")->selectionModel()->clear();
    next();  // child
    stop();  // come
    main->DataList2_DblClick();
    EXPECT_EQ(shown, (QStringList{"child", "come"}));

    // The no-walk value only runs the end steps.
    goTo(QStringLiteral("son"));
    main->searchEngine().runCategoryWalk(search::kNoWalkValue, search::CategorySource::Combo);
    // The recordset has not moved, so no search was made; only the clearing at the end took place.
    EXPECT_EQ(current(), u"son");
    EXPECT_EQ(vars().category_data, u"");
    ui->verifyDone();
    expectIdle();
}

TEST_F(CategoryWalkTest, QuizStepOnlyForEntriesWithATranslation) {
    int quizzes = 0;
    // The callback refers to quizzes, which is declared first so that it outlives the window. The
    // services hold a plain pointer to quiz, so it must exist for the whole walk.
    FakeQuizWindow quiz([&] { ++quizzes; });
    app().services().quiz = &quiz;
    vars().Quiz_mode = QStringLiteral("YES");
    goTo(QStringLiteral("a recipe"));
    selectCategory(QStringLiteral("family"));
    next();  // a recipe (recipes, family), shown without a quiz
    next();  // child
    stop();  // son
    main->DataList2_DblClick();
    ui->verifyDone();
    EXPECT_EQ(shown, (QStringList{"a recipe", "child", "son"}));
    // Three entries are shown but only child and son lead to a quiz, since a recipe has no
    // translation to ask for.
    EXPECT_EQ(quizzes, 2);
    // The field shows the text of son, the entry on which the walk ended.
    EXPECT_EQ(control<QLineEdit>(main, "txtYoruba")->text(), u"<1.1> ọmọkùnrin");
}

// The first criterion is rejected, so the engine falls back to a search by category. With an empty
// category the pattern is just its two wildcards, **, and the walk goes on from the current entry,
// child.
TEST_F(CategoryWalkTest, CriterionFailureTurnsTheWalkIntoACategoryWalkOnce) {
    int calls = 0;
    main->searchEngine().setFinder([&](db::Recordset& r, const search::Criterion& c) {
        if (++calls == 1) throw AppError(err::BadCriterion, QStringLiteral("Recordset"), QStringLiteral("bad"));
        EXPECT_EQ(c.column, u"Lession_Category");
        EXPECT_EQ(c.value, u"**");  // no category, and none handed to the maintenance window
        // Passes the second search on to the real Find, so the rest of the walk runs on real rows.
        r.Find(c.column, c.op, c.value);
    });
    goTo(QStringLiteral("child"));
    stop();
    main->searchEngine().runCategoryWalk(search::kAllYorubaRecords, search::CategorySource::List);
    EXPECT_EQ(shown, QStringList{"child"});

    // A second failure ends the walk without a word.
    calls = 0;
    main->searchEngine().setFinder([&](db::Recordset&, const search::Criterion&) {
        // Counted before the throw: one call for the original criterion and one for the fallback
        // make 2. A third would mean that the fallback is repeated, which with a lasting error
        // would not end.
        ++calls;
        throw AppError(err::BadCriterion, QStringLiteral("Recordset"), QStringLiteral("bad"));
    });
    main->searchEngine().runCategoryWalk(QStringLiteral("family"), search::CategorySource::List);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(vars().category_data, u"");
    ui->verifyDone();
    expectIdle();
}

TEST_F(CategoryWalkTest, FocusGivenByTheUserQueriesTheCategoriesAgain) {
    addKeyed({{"English", "violin"}, {"Lession_Category", "music"}});
    // Changes the table behind the controls: one category is new and another has lost its rows.
    // The lists keep their old contents until they are queried again.
    app().data().execute(QStringLiteral("DELETE FROM ENGYOR WHERE Lession_Category = 'seafood'"));
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->findText(QStringLiteral("music")), -1);

    // The events are built by hand so that each carries a chosen focus reason. Focus given by code
    // must not trigger the query; mouse and Tab focus must.
    QFocusEvent programmatic(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control<QComboBox>(main, "DataCombo1"), &programmatic);
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->findText(QStringLiteral("music")), -1);

    QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(control<QComboBox>(main, "DataCombo1"), &byMouse);
    EXPECT_GE(control<QComboBox>(main, "DataCombo1")->findText(QStringLiteral("music")), 0);
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->findText(QStringLiteral("seafood")), -1);
    // Filling the combo again must not choose a category, which could look like the user's choice.
    EXPECT_EQ(control<QComboBox>(main, "DataCombo1")->currentText(), u"");

    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control<QListView>(main, "DataList2"), &byTab);
    QStringList listed;
    for (int r = 0; r < control<QListView>(main, "DataList2")->model()->rowCount(); ++r)
        listed << control<QListView>(main, "DataList2")->model()->index(r, 0).data().toString();
    EXPECT_TRUE(listed.contains(u"music"_qs));
    EXPECT_FALSE(listed.contains(u"seafood"_qs));
    EXPECT_TRUE(ui->asked().empty());
    expectIdle();
}

// ---- an empty dictionary -------------------------------------------------------------

class EmptyWalkTest : public SearchFixtureT<AppFixture> {};

// With no rows at all, the menu, the list and a direct call must each reach the end question once
// and stop at No, without trying to show an entry.
TEST_F(EmptyWalkTest, WalksAskAndEnd) {
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    control<QAction>(main, "Ibo_no_Audio_Menu")->trigger();
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    main->DataList2_DblClick();
    ui->msg(kEndOfRecords, mb::No, QStringLiteral("Audio Search Words/Phrases"), 36);
    main->searchEngine().runCategoryWalk(QStringLiteral("family"), search::CategorySource::Combo);
    ui->verifyDone();
    expectIdle();
}

// ---- the Other Lang search -----------------------------------------------------------

class OtherLanguageSearchTest : public SearchFixture {
protected:
    // The base entries go in first, so this one follows them. Its search text holds the plain and
    // the accented spelling, and its sound field is empty, which brings up the question about
    // recording.
    void addEntries() override {
        SearchFixture::addEntries();
        addKeyed({{"English", "zero"}, {"MyLang", "zéro"}, {"MyLang_search", "zero   zéro"}, {"MyLangsound", ""}});
    }
};

// Yes plays a hit's recording and moves on, and No moves on without playing, so two Yes answers
// leave two sounds. The added entry has no recording and asks to record one; after that No, the
// search runs out of hits and asks whether to start over.
TEST_F(OtherLanguageSearchTest, PlaysEachHitsRecordingUntilNo) {
    goTo(QStringLiteral("a recipe"));
    ui->msg(QStringLiteral("PLAY Other_Lang audio data?"), mb::Yes, QStringLiteral("Audio Play"), 35);
    ui->msg(QStringLiteral("PLAY Other_Lang audio data?"), mb::Yes, QStringLiteral("Audio Play"), 35);
    ui->msg(QStringLiteral("PLAY Other_Lang audio data?"), mb::No, QStringLiteral("Audio Play"), 35);
    ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio data?"), mb::No, QStringLiteral("Play Audio"),
            35);
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?"), mb::No,
            QStringLiteral("Find Other_Lang Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command14"), QStringLiteral("%ze"));
    ui->verifyDone();
    EXPECT_EQ(ui->asked()[0].title, u"Audio Play");
    EXPECT_EQ(ui->asked()[0].style, 35);
    EXPECT_EQ(ui->asked()[3].title, u"Play Audio");
    EXPECT_EQ(ui->asked()[4].title, u"Find Other_Lang Words/Phrases");
    ASSERT_EQ(audio->sounds.size(), 2);
    EXPECT_TRUE(audio->sounds[0].endsWith(u"Sound/MyLang/11MyLang.wav"));
    EXPECT_TRUE(rs().atEOF());  // No leaves the recordset past its end
    EXPECT_EQ(control<QLineEdit>(main, "txtEnglish")->text(), u"");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"%ze");
    // The leading percent sign is dropped from the cleaned text, while the search box above keeps
    // what the user typed.
    EXPECT_EQ(vars().edit999_text, u"ze");
    expectIdle();
}

// A trailing percent sign becomes a star and accents are folded: zé% turns into ze*, whose first
// hit from a recipe is zebra. Cancel leaves the search on that entry.
TEST_F(OtherLanguageSearchTest, PatternComesFromTheCleanedText) {
    goTo(QStringLiteral("a recipe"));
    ui->msg(QStringLiteral("PLAY Other_Lang audio data?"), mb::Cancel, QStringLiteral("Audio Play"), 35);
    search(control<QPushButton>(main, "Command14"),
           QStringLiteral("zé%"));  // folded, then "ze*": keys that begin with ze
    ui->verifyDone();
    EXPECT_EQ(current(), u"zebra");
    EXPECT_EQ(vars().edit999_text, u"ze*");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"zé%");

    // "ro%" begins no key.
    goTo(QStringLiteral("a recipe"));
    // The key zero contains ro but does not begin with it, so there is no hit. Yes searches once
    // more from the top, and the same question returns until No.
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?"), mb::Yes,
            QStringLiteral("Find Other_Lang Words/Phrases"), 36);
    ui->msg(QStringLiteral("No Record Found, Start Search From Begining of Datalist?"), mb::No,
            QStringLiteral("Find Other_Lang Words/Phrases"), 36);
    search(control<QPushButton>(main, "Command14"), QStringLiteral("ro%"));
    ui->verifyDone();
    expectIdle();
}

// Accepting the offer to record hands over to the record action, which asks a question of its own.
// No search question is queued after it, so the search must have ended on this entry.
TEST_F(OtherLanguageSearchTest, RecordQuestionEndsTheSearch) {
    goTo(QStringLiteral("zero"));
    ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio data?"), mb::Yes, QStringLiteral("Play Audio"),
            35);
    ui->msg(QStringLiteral("No Audio Data Found, RECORD Other_Lang audio File?"), mb::No, QStringLiteral("Play Audio"),
            36);  // the record action's own
    search(control<QPushButton>(main, "Command14"), QStringLiteral("zero"));
    ui->verifyDone();
    EXPECT_EQ(current(), u"zero");
    EXPECT_TRUE(audio->sounds.isEmpty());
    expectIdle();
}

TEST_F(OtherLanguageSearchTest, RefusalsAndErrors) {
    ui->msg(QStringLiteral("Enter a Word/Sentence/Phrase to search for"), mb::OK,
            QStringLiteral("Orvanti Tutor and Translator"), 48);
    // A lone star leaves no text to look for and gets the general message; blanks alone get the
    // one that mentions the space. Both are refused before a search is made.
    search(control<QPushButton>(main, "Command14"), QStringLiteral("*"));
    ui->msg(QStringLiteral("Enter a Word/Sentence/Phrase to search for, not a space"), mb::OK,
            QStringLiteral("Orvanti Tutor and Translator"), 48);
    search(control<QPushButton>(main, "Command14"), QStringLiteral("  "));
    EXPECT_EQ(lastPrompt().style, 48);
    EXPECT_EQ(lastPrompt().title, u"Orvanti Tutor and Translator");

    main->searchEngine().setFinder([](db::Recordset&, const search::Criterion&) {
        throw AppError(err::Unspecified, QStringLiteral("Database"), QStringLiteral("disk I/O error"));
    });
    // The message joins the error's source and description with an arrow. Unlike the rejected
    // criterion in a category walk, this error is shown to the user, and the typed text stays in
    // the box.
    ui->msg(QStringLiteral("Database-->disk I/O error"), mb::OK, QStringLiteral("Error"), 0);
    search(control<QPushButton>(main, "Command14"), QStringLiteral("zebre"));
    ui->verifyDone();
    EXPECT_EQ(lastPrompt().title, u"Error");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"zebre");
    expectIdle();
}

}  // namespace
