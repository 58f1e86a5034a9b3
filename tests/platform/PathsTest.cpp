/*
 * Checks how stored paths, written with backslashes and in any case, are turned into real files
 * below a root folder, and how paths that lead out of it are refused. Each test builds a
 * PathResolver over a small temporary tree and compares its answers with the names on disk. The
 * copy test works on full paths and expects failures as AppError numbers, and the last test adds
 * links, where the real place decides and not the spelling.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/AppError.h"
#include "platform/Paths.h"

using namespace orv;
using namespace orv::fs;

namespace {

// A fresh tree for each test: two sound files under Sound/Yoruba and an empty Video/English. The
// folder is deleted with the fixture.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(dir.path()).mkpath(QStringLiteral("Sound/Yoruba/Dialog"));
        QDir(dir.path()).mkpath(QStringLiteral("Video/English"));
        touch(QStringLiteral("Sound/Yoruba/57Yoruba.wav"));
        touch(QStringLiteral("Sound/Yoruba/Dialog/57dYoruba.wav"));
    }
    void touch(const QString& rel) {
        QFile f(dir.path() + u'/' + rel);
        // A fatal assertion leaves only this helper, not its caller; SetUp would go on, but the
        // test is marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QTemporaryDir dir;
};

TEST_F(PathsTest, MatchesEveryComponentWithoutRegardToCase) {
    const PathResolver r(dir.path());
    const QString expected = dir.path() + QStringLiteral("/Sound/Yoruba/Dialog/57dYoruba.wav");
    // The expected path has the spelling found on disk, not the one asked for, and forward slashes
    // are accepted as well as backslashes.
    for (const QString& stored :
         {u"\\Sound\\Yoruba\\Dialog\\57dYoruba.wav"_qs, u"\\sound\\Yoruba\\dialog\\57dYoruba.wav"_qs,
          u"\\SOUND\\YORUBA\\DIALOG\\57DYORUBA.WAV"_qs, u"/Sound/Yoruba/Dialog/57dYoruba.wav"_qs})
        EXPECT_EQ(r.existing(stored).value_or(QString()), expected) << stored.toStdString();
}

TEST_F(PathsTest, PrefersTheExactSpellingThenTheFirstInOrder) {
    // This needs a file system that tells case apart; otherwise Sound and sound are one folder.
    QDir(dir.path()).mkpath(QStringLiteral("sound/Yoruba"));  // a second folder spelt in lower case
    const PathResolver r(dir.path());
    EXPECT_EQ(r.existing(u"\\sound"_qs).value_or(QString()), dir.path() + QStringLiteral("/sound"));
    // SOUND matches neither folder exactly, so order decides: S (U+0053) comes before s (U+0073),
    // which gives Sound.
    EXPECT_EQ(r.existing(u"\\SOUND"_qs).value_or(QString()), dir.path() + QStringLiteral("/Sound"));
}

TEST_F(PathsTest, RefusesPathsThatLeaveTheProgramFolder) {
    const PathResolver r(dir.path());
    // In turn: a climb at the start, a climb of two levels after going down one, a drive path, an
    // empty path, a line break in a name, and a drive letter behind a leading backslash.
    for (const QString& bad : {u"\\..\\etc\\passwd"_qs, u"\\Sound\\..\\..\\x"_qs, u"C:\\photos\\a.jpg"_qs, u""_qs,
                               u"\\Sound\\a\nb.wav"_qs, u"\\d:notes.txt"_qs}) {
        EXPECT_FALSE(PathResolver::isSafe(bad)) << bad.toStdString();
        EXPECT_FALSE(r.existing(bad).has_value());
        EXPECT_FALSE(r.forWrite(bad).has_value());
    }
    // A colon inside a name leaves nothing: it is a letter of the name.
    const QString colon = u"\\Sound\\Yoruba\\12_Lesson 10:30.wav"_qs;
    EXPECT_TRUE(PathResolver::isSafe(colon));
    EXPECT_EQ(r.forWrite(colon).value_or(QString()), dir.path() + QStringLiteral("/Sound/Yoruba/12_Lesson 10:30.wav"));
}

TEST_F(PathsTest, NewFilesGoIntoExistingFoldersWhateverTheirCase) {
    const PathResolver r(dir.path());
    // The folders take their case from the disk, while the new file's name keeps the case it was
    // given.
    EXPECT_EQ(r.forWrite(u"\\video\\english\\9_market day.JPG"_qs).value_or(QString()),
              dir.path() + QStringLiteral("/Video/English/9_market day.JPG"));
    // There is no Hausa folder yet, so its name is taken as given; forWrite does not need the
    // folder to exist.
    EXPECT_EQ(r.forWrite(u"\\Video\\Hausa\\1_a.jpg"_qs).value_or(QString()),
              dir.path() + QStringLiteral("/Video/Hausa/1_a.jpg"));
}

TEST_F(PathsTest, CheckTellsMissingFileFolderAndFolderApart) {
    const PathResolver r(dir.path());
    EXPECT_EQ(checkFile(r, u"\\Sound\\Yoruba\\57Yoruba.wav").error, 0);
    // The folder is there and the file is not; in the next check the Igbo folder itself is
    // missing, which gives a different number.
    EXPECT_EQ(checkFile(r, u"\\Sound\\Yoruba\\58Yoruba.wav").error, err::FileNotFound);
    EXPECT_EQ(checkFile(r, u"\\Sound\\Igbo\\58Igbo.wav").error, err::PathNotFound);
    // A folder asked for as a file gives the same number as a path that leaves the root.
    EXPECT_EQ(checkFile(r, u"\\Video\\English\\").error, err::PathFileAccess);
    EXPECT_EQ(checkFile(r, u"\\..\\x").error, err::PathFileAccess);
}

TEST_F(PathsTest, StoredPartOfAFullPath) {
    const PathResolver r(dir.path());
    // The stored part keeps its leading separator, so it can be joined to the root again.
    EXPECT_EQ(r.storedPartOf(dir.path() + QStringLiteral("\\Sound\\x.wav")).value_or(QString()), u"\\Sound\\x.wav");
    EXPECT_FALSE(r.storedPartOf(u"/tmp/elsewhere/x.wav").has_value());
    // The root's text is a prefix of this path, but the name goes on without a separator, so it is
    // a neighbouring folder. A bare prefix comparison would accept it.
    EXPECT_FALSE(r.storedPartOf(dir.path() + QStringLiteral("evil/x.wav")).has_value());
}

TEST_F(PathsTest, CopyReportsItsErrorsAndNeverLeavesAHalfFile) {
    const QString src = dir.path() + QStringLiteral("/Sound/Yoruba/57Yoruba.wav");
    const QString dst = dir.path() + QStringLiteral("/Video/English/copy.wav");
    copyFile(src, dst);
    EXPECT_TRUE(QFile::exists(dst));
    try {
        copyFile(dir.path() + QStringLiteral("/nope.wav"), dst);
        // FAIL returns from the test without throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    try {
        copyFile(src, dir.path() + QStringLiteral("/NoFolder/x.wav"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
    // The one file is the first copy. None would mean that the failed copy removed its target, two
    // that it left a part behind.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/Video/English")).entryList(QDir::Files).size(), 1);
}

}  // namespace

namespace {

// Links inside the program folder are followed; links whose real place lies
// outside it are refused for reading, checking and writing alike.
TEST_F(PathsTest, LinksOutOfTheProgramFolderAreRefused) {
    QTemporaryDir outside;
    QDir(outside.path()).mkpath(QStringLiteral("pictures"));
    QFile secret(outside.path() + QStringLiteral("/secret.wav"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    const QString root = dir.path();
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/secret.wav"),
                            root + QStringLiteral("/Sound/Yoruba/1Yoruba.wav")));
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/pictures"), root + QStringLiteral("/Video/Out")));
    // This link makes the outside file reachable through a linked folder in the middle of a path,
    // not just as the last name.
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/Sound/Yoruba/Dialog/up")));
    // The one link that stays inside: its target is another folder of the same root.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Sound/Yoruba"), root + QStringLiteral("/Video/Alias")));

    const PathResolver r(root);
    struct Case {
        QString stored;
        bool inside;
    };
    const Case cases[] = {
        {u"\\Sound\\Yoruba\\1Yoruba.wav"_qs, false}, {u"\\Video\\Out"_qs, false},
        {u"\\video\\out\\new.jpg"_qs, false},        {u"\\Sound\\Yoruba\\Dialog\\up\\secret.wav"_qs, false},
        {u"\\Video\\Alias\\57Yoruba.wav"_qs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Of the refused cases, new.jpg names nothing that exists, so the check reports a missing
        // path; the other three name things that are there and report an access error.
        const FileCheck check = checkFile(r, c.stored);
        if (c.inside) {
            EXPECT_TRUE(check.ok());
            EXPECT_TRUE(r.existing(c.stored).has_value());
            EXPECT_TRUE(r.forWrite(c.stored).has_value());
        } else {
            // A file that is there is refused; a new one is sought in no
            // folder outside.
            EXPECT_EQ(check.error, c.stored.endsWith(u"new.jpg") ? err::PathNotFound : err::PathFileAccess);
            EXPECT_FALSE(r.existing(c.stored).has_value());
            EXPECT_FALSE(r.forWrite(c.stored).has_value());
        }
    }
    // Nothing was written outside.
    EXPECT_EQ(QDir(outside.path() + QStringLiteral("/pictures")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

}  // namespace
