#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "editing/EditActivation.h"
#include "editing/EditOpener.h"
#include "editing/EntrySave.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"
#include "support/ScriptedPrompts.h"
#include "support/UnattendedUi.h"
#include "ReverseConsistency.h"
#include "SavingChild.h"

using namespace orv;

// Two copies of the program on one folder, each working from the snapshot
// of the entries it read at its start, save the same entries in turn. A save
// from a snapshot another copy has outdated must not overwrite that copy's
// save: it is refused (the copy then reads the entry as stored), and after
// every save the entries and the four reverse tables agree.
//
// The parent starts this test program twice more as copies that take their
// orders on standard input ("save <entry> <word>") and answer "saved" or
// "refused" on standard output, so the interleaving is fixed, not left to
// timing.

namespace {

const char* kCopyEnv = "ORVANTI_COPY_FOLDER";
const int kEntries = 2;

QString english(int i) { return QStringLiteral("entry %1").arg(i); }

TEST(TwoCopiesChild, SavesWhatItIsTold) {
    const QString folder = qEnvironmentVariable(kCopyEnv);
    if (folder.isEmpty()) GTEST_SKIP() << "run by TwoCopiesTest only";
    test::SavingChild child(folder);
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList order = QString::fromStdString(line).split(u' ');
        if (order.value(0) != u"save") break;
        const QString w = order.value(2);
        const auto outcome = child.save(english(order.value(1).toInt()), [&](editing::UpdateForm& form) {
            form.setText(editing::Ctl::txtYoruba, QStringLiteral("<1.1> y%1 <1.2> shared").arg(w));
            form.setText(editing::Ctl::txtIbo, QStringLiteral("<1.1> i%1").arg(w));
            form.setText(editing::Ctl::txtHausa, QStringLiteral("<1.1> h%1").arg(w));
        });
        test::SavingChild::say(outcome == editing::EntrySave::Outcome::Closed ? QStringLiteral("saved")
                                                                     : QStringLiteral("refused"));
    }
}

class Copy {
public:
    explicit Copy(const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCopyEnv), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p_.setProcessEnvironment(env);
        p_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoCopiesChild.*")});
    }
    ~Copy() {
        p_.write("quit\n");
        p_.closeWriteChannel();
        if (!p_.waitForFinished(10000)) p_.kill();
    }
    // The copy's next answer, past the test runner's own lines ("" when it
    // stopped answering).
    QByteArray answer() {
        for (;;) {
            while (!p_.canReadLine())
                if (!p_.waitForReadyRead(20000)) return {};
            const QByteArray line = p_.readLine().trimmed();
            if (line == "ready" || line == "saved" || line == "refused") return line;
        }
    }
    QByteArray save(int entry, const QString& word) {
        p_.write(QStringLiteral("save %1 %2\n").arg(entry).arg(word).toUtf8());
        return answer();
    }

private:
    QProcess p_;
};

TEST(TwoCopiesTest, InterleavedSavesFromOldSnapshotsLoseNothing) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Divi_2000.mdb");
    {
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        for (int i = 0; i < kEntries; ++i)
            c.exec(QStringLiteral("INSERT INTO ENGYOR (English, English_desc, Lession_Category, Cat_order) "
                                  "VALUES (?, '#1# a thing', 'things', 1)"),
                   {english(i)});
    }
    Copy a(dir.path()), b(dir.path());
    ASSERT_EQ(a.answer(), "ready");
    ASSERT_EQ(b.answer(), "ready");
    int refused = 0;
    for (int round = 0; round < 6; ++round) {
        const int entry = round % kEntries;
        // Each copy saves the entry after the other did, from its own snapshot.
        for (Copy* copy : {&a, &b}) {
            const QString word = QStringLiteral("%1r%2").arg(copy == &a ? u'a' : u'b').arg(round);
            QByteArray said = copy->save(entry, word);
            ASSERT_FALSE(said.isEmpty()) << "a copy stopped answering";
            if (said == "refused") {
                ++refused;
                // Told that the entry changed, the user saves again over it.
                said = copy->save(entry, word);
            }
            EXPECT_EQ(said, "saved") << "round " << round;
            db::Connection c = db::Connection::open(path);
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT Ibo FROM ENGYOR WHERE English = ?"), {english(entry)}).toString(),
                      QStringLiteral("<1.1> i%1").arg(word))
                << "round " << round;
            test::expectReverseConsistent(c, "Yoruba_reverse", "Yoruba");
            test::expectReverseConsistent(c, "Ibo_reverse", "Ibo");
            test::expectReverseConsistent(c, "Hausa_reverse", "Hausa");
            test::expectReverseConsistent(c, "Mylang_reverse", "MyLang");
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Every save after the first of each entry came from an outdated snapshot.
    EXPECT_GE(refused, 6);
}

}  // namespace
