// The play-or-record loop over the hits of an audio search, driven as an
// engine over a real dictionary file with a scripted Ui and no program
// context.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <memory>
#include <optional>

#include "media/AudioSearchLoop.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "support/ScriptedUi.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::test;

namespace {

// Five entries in English order; all but "dance" match "ka*".
//
//   apple   recording on disk                 category fruit
//   bread   path to a missing file            category food
//   come    empty path                        no category
//   dance   recording on disk (no match)
//   egg     recording on disk                 category food
struct LoopRig {
    // gone.wav is named by "bread" but deliberately not written below. The path stored for "egg"
    // differs in letter case from the file laid down, so that entry counts as recorded only if the
    // lookup ignores case.
    LoopRig() {
        EXPECT_TRUE(dict.ok());
        add("apple", "ka apu", "\\Sound\\Yoruba\\a.wav", "fruit");
        add("bread", "ka buredi", "\\Sound\\Yoruba\\gone.wav", "food");
        add("come", "ka wa", "", "");
        add("dance", "jo", "\\Sound\\Yoruba\\d.wav", "");
        add("egg", "ka eyin", "\\sound\\yoruba\\E.wav", "food");
        for (const char* f : {"Sound/Yoruba/a.wav", "Sound/Yoruba/d.wav", "Sound/Yoruba/E.wav"})
            dict.writeFile(QString::fromLatin1(f));
        rs = dict.openEntries();
    }

    void add(const char* english, const char* yoruba, const char* sound, const char* category) {
        dict.addEntry(
            {{"English", english}, {"Yoruba", yoruba}, {"Yorubasound", sound}, {"Lession_Category", category}});
    }

    // Stands on `english`; "" stands before the first row.
    void start(const QString& english) {
        // Position -1 leaves no current row, which is the whole effect of an empty name. A failed
        // ASSERT here returns from this helper only, not from the calling test.
        rs->moveTo(-1);
        if (english.isEmpty()) return;
        rs->Find(u"English", db::Recordset::FindOp::Equal, english);
        ASSERT_TRUE(rs->hasCurrent()) << english.toStdString();
    }

    // The marker lets a case state in endsOn that the search left the rows behind.
    QString current() const { return rs->hasCurrent() ? rs->text(u"English") : QStringLiteral("<none>"); }

    // The search every case starts from: the plain questions, with `play`
    // and `record` noting the entry they ran on.
    media::AudioSearch search() {
        // Two settings stay at their defaults here and shape most cases: with no record question,
        // hits without a file are passed over in silence, and without startAtCurrent the row the
        // search stands on is skipped.
        media::AudioSearch s;
        s.findColumn = QStringLiteral("Yoruba");
        s.pattern = QStringLiteral("ka*");
        s.soundColumn = QStringLiteral("Yorubasound");
        s.endQuestion = QStringLiteral("end?");
        s.playQuestion = QStringLiteral("play?");
        // The step receives both the path found on disk and the one stored in the column, and runs
        // while the recordset stands on the hit. The lambdas keep a pointer to the rig, so a
        // search must not be run after its rig is gone.
        s.play = [this](const QString& realPath, const QString& stored) {
            played << current();
            EXPECT_TRUE(QFile::exists(realPath)) << realPath.toStdString();
            EXPECT_EQ(stored, rs->text(u"Yorubasound"));
        };
        s.record = [this] { recorded << current(); };
        return s;
    }

    // The empty last part is the finder; without one the loop searches the recordset itself.
    media::AudioSearchLoop loop() { return media::AudioSearchLoop({*rs, ui, dict.folder(), {}}); }

    TempDictionary dict;
    std::unique_ptr<db::Recordset> rs;
    ScriptedUi ui;
    QStringList played, recorded;
};

// Scripts the answers "p:Y" (play?), "r:N" (record?), "e:C" (end?), ...
void script(ScriptedUi& ui, const char* answers) {
    // A step is a question letter, a colon and an answer letter, and only the first and third
    // characters are read. A letter other than p or r means the end question, and one other than Y
    // or N means Cancel. "p:N e:N" thus answers No to "play?" and then No to "end?".
    for (const QString& step : QString::fromLatin1(answers).split(u' ', Qt::SkipEmptyParts)) {
        const QString question = step[0] == u'p'   ? QStringLiteral("play?")
                                 : step[0] == u'r' ? QStringLiteral("record?")
                                                   : QStringLiteral("end?");
        const int answer = step[2] == u'Y' ? mb::Yes : step[2] == u'N' ? mb::No : mb::Cancel;
        ui.msg(question, answer);
    }
}

// One run of the loop: where it starts, how the plain search is changed, the answers given, and
// what must hold afterwards. tune also gets the rig, because some steps note entries or change
// files.
struct LoopCase {
    const char* what;
    const char* start;  // "" before the first row
    std::function<void(media::AudioSearch&, LoopRig&)> tune;
    const char* answers;
    media::LoopEnd end;
    const char* endsOn;
    QStringList played, recorded;
};

const auto kPlain = [](media::AudioSearch&, LoopRig&) {};
// Setting this text is what makes the loop offer to record a hit that has no file.
const auto kRecords = [](media::AudioSearch& s, LoopRig&) { s.recordQuestion = QStringLiteral("record?"); };
// Playing takes the file away, so a second look finds it missing.
const auto kPlayRemoves = [](media::AudioSearch& s, LoopRig& r) {
    // The record question is needed as well, since it is what shows that the second look found no
    // file.
    s.recordQuestion = QStringLiteral("record?");
    s.play = [&r](const QString& realPath, const QString&) {
        r.played << r.current();
        QFile::remove(realPath);
    };
};

TEST(AudioSearchLoopTest, StepsThroughTheHits) {
    // Yes to "play?" plays the hit and then asks about the same hit again, which is why the first
    // case plays "egg" twice. No goes on to the next hit, and "end?" comes once there are no more.
    // No to that returns to the first row unless firstRowWhenEnded is off, so the first case ends
    // on "apple".
    const LoopCase cases[] = {
        {"passes over missing recordings without a record question",
         "apple",
         kPlain,
         "p:Y p:Y p:N e:N",
         media::LoopEnd::NoMoreRows,
         "apple",
         {"egg", "egg"},
         {}},
        {"starts from the first row with no current one", "", kPlain, "p:N p:C", media::LoopEnd::Cancelled, "egg", {}, {}},
        {"starts at the current row when asked",
         "egg",
         [](media::AudioSearch& s, LoopRig&) { s.startAtCurrent = true; },
         "p:C",
         media::LoopEnd::Cancelled,
         "egg",
         {},
         {}},
        {"Yes at the end starts again from the first row",
         "egg",
         kPlain,
         "e:Y p:Y p:C",
         media::LoopEnd::Cancelled,
         "apple",
         {"apple"},
         {}},
        {"No at the end can leave the rows behind",
         "egg",
         [](media::AudioSearch& s, LoopRig&) { s.firstRowWhenEnded = false; },
         "e:N",
         media::LoopEnd::NoMoreRows,
         "<none>",
         {},
         {}},
        {"a missing recording is offered and Yes records and ends",
         "apple",
         kRecords,
         "r:Y",
         media::LoopEnd::Recorded,
         "bread",
         {},
         {"bread"}},
        {"No to the record question goes on",
         "apple",
         kRecords,
         "r:N r:N p:N e:N",
         media::LoopEnd::NoMoreRows,
         "apple",
         {},
         {}},
        {"Cancel to the record question stays on the entry",
         "apple",
         kRecords,
         "r:N r:C",
         media::LoopEnd::Cancelled,
         "come",
         {},
         {}},
        {"a recorded match is offered again when asked",
         "apple",
         [](media::AudioSearch& s, LoopRig& r) {
             // Recording here creates the file, so the second look at "bread" finds it. The
             // answers run: record "bread", decline to play it, decline to record "come", cancel
             // at "egg".
             s.recordQuestion = QStringLiteral("record?");
             s.offerAgainAfterRecord = true;
             s.record = [&r] {
                 r.recorded << r.current();
                 r.dict.writeFile(QStringLiteral("Sound/Yoruba/gone.wav"));
             };
         },
         "r:Y p:N r:N p:C",
         media::LoopEnd::Cancelled,
         "egg",
         {},
         {"bread"}},
        {"rows without the required column are passed over",
         "apple",
         [](media::AudioSearch& s, LoopRig&) {
             // "come" matches the pattern but has no category, so it raises no question: the No
             // belongs to "bread" and the Cancel to "egg".
             s.recordQuestion = QStringLiteral("record?");
             s.requiredColumn = QStringLiteral("Lession_Category");
         },
         "r:N p:C",
         media::LoopEnd::Cancelled,
         "egg",
         {},
         {}},
        {"the file is looked up again after playing",
         "dance",
         kPlayRemoves,
         "p:Y r:C",
         media::LoopEnd::Cancelled,
         "egg",
         {"egg"},
         {}},
        {"or the first look is kept",
         "dance",
         [](media::AudioSearch& s, LoopRig& r) {
             // The file is deleted just as in the case above, but the loop still counts it as
             // present and asks "play?" again instead of "record?".
             kPlayRemoves(s, r);
             s.lookAgainAfterPlay = false;
         },
         "p:Y p:C",
         media::LoopEnd::Cancelled,
         "egg",
         {"egg"},
         {}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, because playing and recording change the files and the
        // position in the rows.
        LoopRig r;
        r.start(QString::fromLatin1(c.start));
        media::AudioSearch s = r.search();
        c.tune(s, r);
        script(r.ui, c.answers);
        // Kept in a variable because failure() is read after the run.
        media::AudioSearchLoop loop = r.loop();
        EXPECT_EQ(loop.run(s), c.end);
        // Fails when a scripted answer was left over, which means the loop asked less than the
        // case expects.
        r.ui.verifyDone();
        EXPECT_EQ(r.current(), QString::fromLatin1(c.endsOn));
        EXPECT_EQ(r.played, c.played);
        EXPECT_EQ(r.recorded, c.recorded);
        EXPECT_FALSE(loop.failure());
    }
}

TEST(AudioSearchLoopTest, QuestionsCarryTheirTitlesAndButtons) {
    LoopRig r;
    r.start(QStringLiteral("apple"));
    media::AudioSearch s = r.search();
    s.recordQuestion = QStringLiteral("record?");
    s.endTitle = QStringLiteral("End");
    s.playTitle = QStringLiteral("Play");
    s.recordTitle = QStringLiteral("Record");
    // The two record questions are for "bread" and "come", the play question for "egg", and the
    // end question follows. Entries 0, 2 and 3 of the list are thus the first of each kind.
    script(r.ui, "r:N r:N p:N e:N");
    r.loop().run(s);
    const auto& asked = r.ui.asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].title, u"Record");
    EXPECT_EQ(asked[0].style, mb::YesNoCancel | mb::Question);
    EXPECT_EQ(asked[2].title, u"Play");
    EXPECT_EQ(asked[2].style, mb::YesNoCancel | mb::Question);
    EXPECT_EQ(asked[3].title, u"End");
    // The end question has no Cancel, as No already finishes the search. In the other two No means
    // going on, so they need Cancel as a way out.
    EXPECT_EQ(asked[3].style, mb::YesNo | mb::Question);
}

// A failing step ends the loop: with a message when there is one, otherwise
// silently, the error kept for the caller either way.
TEST(AudioSearchLoopTest, AFailingStepEndsTheLoop) {
    for (const bool withMessage : {true, false}) {
        SCOPED_TRACE(withMessage);
        LoopRig r;
        r.start(QStringLiteral("apple"));
        media::AudioSearch s = r.search();
        // A column the table does not have makes the search itself fail, before any recording is
        // looked up.
        s.findColumn = QStringLiteral("NoSuchColumn");
        if (withMessage) {
            s.errorMessage = QStringLiteral("failed");
            s.errorTitle = QStringLiteral("Audio Search");
            r.ui.msg(QStringLiteral("failed"), mb::OK, QStringLiteral("Audio Search"), 16);
        }
        media::AudioSearchLoop loop = r.loop();
        // The error does not escape from run; it comes back as this result, with the details left
        // in failure().
        EXPECT_EQ(loop.run(s), media::LoopEnd::Failed);
        r.ui.verifyDone();
        ASSERT_TRUE(loop.failure());
        EXPECT_EQ(loop.failure()->number(), 3265);
        if (withMessage) {
            EXPECT_EQ(r.ui.asked().back().style, mb::Critical);
        }
    }

    // A failure in the caller's own step is caught the same way.
    LoopRig r;
    r.start(QStringLiteral("apple"));
    media::AudioSearch s = r.search();
    // Replaces the noting step with one that throws. No error message is set, so nothing is shown
    // and the number must reach failure() unchanged.
    s.play = [](const QString&, const QString&) { throw AppError(err::FileNotFound, {}, QStringLiteral("gone")); };
    script(r.ui, "p:Y");
    media::AudioSearchLoop loop = r.loop();
    EXPECT_EQ(loop.run(s), media::LoopEnd::Failed);
    EXPECT_EQ(loop.failure()->number(), err::FileNotFound);
}

// Every find goes through the context's finder when it has one.
TEST(AudioSearchLoopTest, FindsGoThroughTheContextsFinder) {
    LoopRig r;
    r.start(QString());
    QStringList finds;
    media::AudioSearchLoop loop(
        {*r.rs, r.ui, r.dict.folder(), [&](db::Recordset& rs, const QString& column, const QString& p) {
             // A finder has to move the recordset itself; the loop then goes by where the
             // recordset stands.
             finds << column + u'=' + p;
             rs.Find(column, db::Recordset::FindOp::Like, p);
         }});
    script(r.ui, "p:C");
    EXPECT_EQ(loop.run(r.search()), media::LoopEnd::Cancelled);
    // The search starts before the first row, "apple" is the first hit, and Cancel ends it there,
    // so a single find is expected.
    EXPECT_EQ(finds, QStringList{u"Yoruba=ka*"_qs});
}

// An empty dictionary: the row after the current one cannot be reached, so
// a search that moves first fails; one that starts where it stands asks at
// the end, and starting again asks once more instead of failing.
TEST(AudioSearchLoopTest, AnEmptyDictionary) {
    TempDictionary dict;
    std::unique_ptr<db::Recordset> rs = dict.openEntries();
    ScriptedUi ui;
    media::AudioSearch s;
    s.findColumn = QStringLiteral("Yoruba");
    s.pattern = QStringLiteral("*");
    s.soundColumn = QStringLiteral("Yorubasound");
    s.endQuestion = QStringLiteral("end?");
    media::AudioSearchLoop loop({*rs, ui, dict.folder(), {}});
    // startAtCurrent is off, so the loop tries to step on from a row that does not exist.
    EXPECT_EQ(loop.run(s), media::LoopEnd::Failed);
    EXPECT_EQ(loop.failure()->number(), err::NoCurrentRecord);

    s.startAtCurrent = true;
    s.firstRowWhenEnded = false;
    // Yes goes back to a first row that is not there, which leads to the end question once more;
    // No then finishes.
    script(ui, "e:Y e:N");
    EXPECT_EQ(loop.run(s), media::LoopEnd::NoMoreRows);
    ui.verifyDone();
    // The same loop failed a moment ago, so a new run has to clear the earlier error.
    EXPECT_FALSE(loop.failure());
}

}  // namespace
