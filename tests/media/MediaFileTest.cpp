/*
 * Builds a small program folder in a temporary directory and checks how a stored media path with
 * backslashes and free letter case turns into a file or an error number. The first test runs a
 * table of stored paths through one PathResolver and compares MediaFile with mediaFileExists,
 * which must agree on both result and number. The second goes the other way, from a full path back
 * to the stored form.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dictionary/Availability.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

using namespace orv;
using namespace orv::fs;

namespace {

// A stored media path resolved once: what it found, with the number the
// media steps branch on, and the two path forms they hand on.
TEST(MediaFileTest, ResolvesAStoredPathOnceIntoItsFileOrItsErrorNumber) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("Sound/Yoruba/Dialog"));
    QFile f(root + QStringLiteral("/Sound/Yoruba/57Yoruba.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QTemporaryDir outside;
    QFile secret(outside.path() + QStringLiteral("/secret.wav"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    // The link itself lies inside the program folder and its target exists, so only following it
    // to its real place can give the refusal expected in the table.
    ASSERT_TRUE(QFile::link(secret.fileName(), root + QStringLiteral("/Sound/Yoruba/1Yoruba.wav")));

    const struct {
        const char* stored;
        long error;
        const char* real;  // relative to the program folder when found
    } cases[] = {
        {"\\sound\\YORUBA\\57yoruba.WAV", 0, "Sound/Yoruba/57Yoruba.wav"},
        {"/Sound/Yoruba/57Yoruba.wav", 0, "Sound/Yoruba/57Yoruba.wav"},
        {"\\Sound\\Yoruba\\58Yoruba.wav", err::FileNotFound, nullptr},
        {"\\Sound\\Igbo\\58Igbo.wav", err::PathNotFound, nullptr},
        {"\\Sound\\Yoruba\\Dialog", err::PathFileAccess, nullptr},  // a folder
        {"", err::PathFileAccess, nullptr},                         // the program folder itself
        {"\\..\\etc\\hosts", err::PathFileAccess, nullptr},
        {"C:\\Sound\\57Yoruba.wav", err::PathFileAccess, nullptr},
        {"\\Sound\\Yoruba\\1Yoruba.wav", err::PathFileAccess, nullptr},  // a link that leads outside
    };
    const PathResolver r(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromLatin1(c.stored);
        const MediaFile m(r, stored);
        EXPECT_EQ(m.error(), c.error);
        EXPECT_EQ(m.exists(), c.error == 0);
        // A found file is reported in its spelling on disk: "\sound\YORUBA\57yoruba.WAV" gives
        // root + "/Sound/Yoruba/57Yoruba.wav". With an error the path is a null string.
        EXPECT_EQ(m.realPath(), c.real ? root + u'/' + QString::fromLatin1(c.real) : QString());
        EXPECT_EQ(m.stored(), stored);
        // The full path is plain joining, with backslashes and case kept, even when nothing was
        // found.
        EXPECT_EQ(m.fullPath(), root + stored);
        // The availability rule reads the same value.
        long why = -1;
        EXPECT_EQ(mediaFileExists(root, stored, &why), c.error == 0);
        EXPECT_EQ(why, c.error);
    }
    long why = -1;
    EXPECT_FALSE(mediaFileExists(root, QVariant(), &why));  // Null: the program folder itself
    EXPECT_EQ(why, err::PathFileAccess);
}

TEST(MediaFileTest, AFullPathGivesTheSameValueOnlyInsideTheProgramFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Video/English")));
    const PathResolver r(dir.path());
    const auto m = MediaFile::fromFullPath(r, dir.path() + QStringLiteral("\\video\\english"));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->stored(), u"\\video\\english");
    EXPECT_EQ(m->fullPath(), dir.path() + QStringLiteral("\\video\\english"));
    EXPECT_EQ(m->error(), err::PathFileAccess);
    // The last value begins with the same characters as the program folder but has no separator
    // after them, so comparing the bare prefix would wrongly accept it.
    for (const QString& other : {QStringLiteral("/tmp/elsewhere/x.jpg"), QStringLiteral("english"),
                                 dir.path() + QStringLiteral("evil\\x.jpg")})
        EXPECT_FALSE(MediaFile::fromFullPath(r, other).has_value()) << other.toStdString();
}

}  // namespace
