#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/WavFile.h"
#include "support/AudioFakes.h"
#include "support/SmallDisk.h"

using namespace orv;
using namespace orv::test;

namespace {

// What a sound step did on the small disk: the error it raised (number and
// text), then the files of the folder it wrote into, then the length of the
// sound that was there before.
QStringList outcome(const std::function<void()>& step, const QString& folder, const QString& sound) {
    QStringList out;
    try {
        step();
        out << QStringLiteral("no error") << QString();
    } catch (const AppError& e) {
        out << QString::number(e.number()) << e.description();
    }
    out << QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ');
    wav::Info info;
    out << (wav::probe(sound, &info) ? QString::number(info.frames) : QStringLiteral("no sound"));
    return out;
}

std::optional<QStringList> onSmallDisk(const std::function<QStringList(const SmallDisk&)>& work, QString* why) {
    return SmallDisk::run(256 * 1024, work, why);
}

// The recorder on a disk that is full, or that fills while the take is
// written: the message says the disk is full and names the sound the user
// knows, never the take's temporary file; the sound stays as it was and no
// take is left behind.
TEST(FullDiskSoundTest, ATakeOnAFullDiskNamesTheSoundAndKeepsIt) {
    const QString full = QStringLiteral(
        "The sound file \"7Yoruba.wav\" cannot be written: the disk that holds it is full; please free some space "
        "on it.");
    const struct {
        const char* name;
        qint64 leave;  // bytes left free when the take begins
    } cases[] = {{"full before the take", 0}, {"fills during the take", 8192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        const auto got = onSmallDisk(
            [&](const SmallDisk& disk) {
                const QString folder = disk.folder() + QStringLiteral("/Sound/Yoruba");
                QDir().mkpath(folder);
                const QString target = folder + QStringLiteral("/7Yoruba.wav");
                wav::writeSilence(target, 1.0, 22050, 1);
                FakeAudioDevice fake;
                fake.takeSeconds = 0.5;  // 22 KB, more than is left
                MciDevice m([&]() -> AudioDevice& { return fake; }, disk.folder());
                m.FileName = target;
                m.Open();
                disk.fill(c.leave);
                return outcome(
                    [&] {
                        m.Record();
                        m.Stop();
                    },
                    folder, target);
            },
            &why);
        if (!got) GTEST_SKIP() << why.toStdString();
        EXPECT_EQ(SmallDisk::text(*got),
                  SmallDisk::text({QString::number(err::DiskFull), full, u"7Yoruba.wav"_qs, u"22050"_qs}));
    }
}

// The blank recording that a start lays down goes through a temporary file;
// on a full disk the message names the blank recording itself.
TEST(FullDiskSoundTest, TheBlankRecordingOnAFullDiskNamesItself) {
    QString why;
    const auto got = onSmallDisk(
        [](const SmallDisk& disk) {
            const QString folder = disk.folder() + QStringLiteral("/sound");
            QDir().mkpath(folder);
            const QString target = folder + QStringLiteral("/myvoice.wav");
            disk.fill();
            return outcome([&] { wav::writeSilence(target, 1.0); }, folder, target);
        },
        &why);
    if (!got) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(SmallDisk::text(*got),
              SmallDisk::text({QString::number(err::DiskFull),
                               u"The sound file \"myvoice.wav\" cannot be written: the disk that holds it is full; "
                               u"please free some space on it."_qs,
                               QString(), u"no sound"_qs}));
}

}  // namespace
