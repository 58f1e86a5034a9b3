/*
 * Drives the sound control MciDevice with a fake audio device over WAV files in a temporary
 * folder, so playing and recording need no sound hardware. A test sets FileName, calls Open and
 * sends commands, then compares the control's mode and lengths, what the fake device was given,
 * and what lies on disk. Open must come first, because a closed control ignores the commands. A
 * take lives in the control until Save puts it in place of the file. The later tests go beneath
 * the control, to PCM conversion, the pump that feeds a device through a bounded buffer, and the
 * Qt device on a machine without sound.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/AppError.h"
#include "platform/WavFile.h"
#include "platform/AudioMci.h"
#include "platform/AudioQt.h"
#include "support/AudioFakes.h"

using namespace orv;
using namespace orv::test;

namespace {

// Each test starts from a new folder holding one known recording. The fake device is a member, so
// it is still there when a control local to a test body is destroyed.
class AudioControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Sound/Yoruba"));
        target = dir.path() + QStringLiteral("/Sound/Yoruba/7Yoruba.wav");
        // One second at 22050 Hz in mono is 22050 frames, or a length of 1000 ms. Tests that
        // expect an untouched file look for these numbers.
        wav::writeSilence(target, 1.0, 22050, 1);
    }
    // The control gets a function that returns its device, not the device itself. The lambda holds
    // a plain pointer, so a device passed in must outlive the control; null selects the fixture's
    // fake.
    std::unique_ptr<MciDevice> make(AudioDevice* d = nullptr) {
        AudioDevice* use = d ? d : &fake;
        return std::make_unique<MciDevice>([use]() -> AudioDevice& { return *use; }, dir.path());
    }
    // A control opened on the target file, as the recording window opens it.
    std::unique_ptr<MciDevice> openOnTarget() {
        auto m = make();
        m->FileName = target;
        m->Open();
        return m;
    }
    // Hidden files are listed as well, so a temporary file whose name starts with a dot would also
    // be noticed.
    QStringList leftovers() const {
        return QDir(dir.path() + QStringLiteral("/Sound/Yoruba")).entryList(QDir::Files | QDir::Hidden);
    }
    // Gives the number of a thrown AppError, or 0 when nothing is thrown, so a test expecting a
    // nonzero number also fails if the call succeeds. Other exceptions pass through to the test
    // framework.
    long errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
    QString target;
    FakeAudioDevice fake;
};

TEST_F(AudioControlTest, CommandsOnAClosedDeviceDoNothing) {
    MciDevice m([this]() -> AudioDevice& { return fake; }, dir.path());
    // No file was named or opened, so each command meets the control in its initial state and must
    // return without touching the device.
    for (const char* c : {"Play", "Record", "Stop", "Save", "Close"}) m.command(QString::fromLatin1(c));
    EXPECT_EQ(m.mode(), MciDevice::Mode::NotOpen);
    EXPECT_TRUE(fake.played.empty());
    EXPECT_EQ(fake.captures, 0);
    // A command name the control does not know raises an error even while it is closed; being
    // closed excuses only the known ones.
    EXPECT_EQ(errorOf([&] { m.command(QStringLiteral("Rewind")); }), 5);
}

TEST_F(AudioControlTest, OpensAStoredBackslashPathWhateverItsLetterCase) {
    MciDevice m([this]() -> AudioDevice& { return fake; }, dir.path());
    m.FileName = dir.path() + QStringLiteral("\\sound\\yoruba\\7YORUBA.wav");
    m.Open();
    // The path found on disk comes back with its real letter case and forward slashes, not as it
    // was stored.
    EXPECT_EQ(m.openPath(), target);
    EXPECT_EQ(m.format().sampleRate, 22050);
    EXPECT_EQ(m.Length(), 1000);
}

TEST_F(AudioControlTest, OpenTellsWhatIsWrongWithTheFile) {
    MciDevice m([this]() -> AudioDevice& { return fake; }, dir.path());
    QFile text(dir.path() + QStringLiteral("/Sound/Yoruba/8Yoruba.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no sound");
    text.close();
    // One control runs through all the rows, which also shows that a failed Open leaves it closed
    // and ready for the next name. A missing file in an existing folder and a missing folder give
    // different numbers, while a folder used as a file and a path climbing out of the program
    // folder share one.
    const struct {
        QString file;
        long error;
    } cases[] = {
        {QString(), err::FileNotFound},
        {dir.path() + QStringLiteral("\\Sound\\Yoruba\\9Yoruba.wav"), err::FileNotFound},
        {dir.path() + QStringLiteral("\\Sound\\Nowhere\\9Yoruba.wav"), err::PathNotFound},
        {dir.path() + QStringLiteral("\\Sound\\Yoruba"), err::PathFileAccess},
        {dir.path() + QStringLiteral("\\..\\elsewhere.wav"), err::PathFileAccess},
        {dir.path() + QStringLiteral("\\Sound\\Yoruba\\8Yoruba.wav"), kErrNotWav},
    };
    for (const auto& c : cases) {
        m.FileName = c.file;
        EXPECT_EQ(errorOf([&] { m.Open(); }), c.error) << c.file.toStdString();
        EXPECT_FALSE(m.isOpen());
    }
}

TEST_F(AudioControlTest, PlaysTheWholeFileFromItsStart) {
    auto owned = openOnTarget();
    MciDevice& m = *owned;
    m.Play();
    ASSERT_EQ(fake.played.size(), 1u);
    EXPECT_EQ(fake.played[0].frames, 22050);
    EXPECT_EQ(fake.played[0].format, (PcmFormat{22050, 1}));
    EXPECT_EQ(m.mode(), MciDevice::Mode::Playing);
    // Ends the stream from the device's side. The control has to reach Stopped from that alone,
    // without a Stop command.
    fake.current->finish();
    EXPECT_EQ(m.mode(), MciDevice::Mode::Stopped);
    m.Play();  // again from the start
    EXPECT_EQ(fake.played.size(), 2u);
    m.Stop();
    // Stopping must release the stream too, not just change the mode.
    EXPECT_EQ(fake.current, nullptr);
    EXPECT_EQ(m.mode(), MciDevice::Mode::Stopped);
}

TEST_F(AudioControlTest, ASavedTakeReplacesTheFile) {
    // Differs from both the fake's usual half second and the file's full second, so the length
    // alone tells which sound was saved.
    fake.takeSeconds = 0.75;
    auto owned = openOnTarget();
    MciDevice& m = *owned;
    m.Record();
    EXPECT_EQ(m.mode(), MciDevice::Mode::Recording);
    m.Stop();
    EXPECT_TRUE(m.hasUnsavedTake());
    // 0.75 * 22050 is 16537.5, cut to 16537 frames, which last slightly under 750 ms; hence the
    // tolerance of 1.
    EXPECT_NEAR(m.takeLength(), 750, 1);
    wav::Info before;
    ASSERT_TRUE(wav::probe(target, &before));
    EXPECT_EQ(before.frames, 22050);  // nothing written before Save

    m.Save();
    wav::Info after;
    ASSERT_TRUE(wav::probe(target, &after));
    EXPECT_EQ(after.sampleRate, 22050);
    EXPECT_EQ(after.channels, 1);
    EXPECT_EQ(after.frames, qint64(0.75 * 22050));
    EXPECT_FALSE(m.hasUnsavedTake());
    // The control now reports the length of the new recording, not the 1000 ms it was opened with.
    EXPECT_NEAR(m.Length(), 750, 1);
    EXPECT_EQ(leftovers(), QStringList{u"7Yoruba.wav"_qs});  // no temporary file left behind
}

TEST_F(AudioControlTest, SaveWhileRecordingEndsTheTakeFirst) {
    auto owned = openOnTarget();
    MciDevice& m = *owned;
    m.Record();
    // There is no Stop before this, so Save itself has to end the capture. The half-second take
    // gives 11025 frames; a Save that overlooked the running take would leave the old 22050.
    m.Save();
    wav::Info after;
    ASSERT_TRUE(wav::probe(target, &after));
    EXPECT_EQ(after.frames, qint64(0.5 * 22050));
}

TEST_F(AudioControlTest, ATakeThatIsNotSavedLeavesTheFileAsItWas) {
    // The bytes are kept, not just the length, so a file rewritten with equally long sound would
    // be noticed too.
    const QByteArray original = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        // The inner block destroys the control before the file is read again, so anything written
        // by Close or by the destructor would show.
        auto owned = openOnTarget();
        MciDevice& m = *owned;
        m.Record();
        m.Stop();
        m.Play();  // the take is heard before it is kept
        ASSERT_EQ(fake.played.size(), 1u);
        // While a take is unsaved, Play uses it instead of the file: 11025 frames, not 22050.
        EXPECT_EQ(fake.played[0].frames, qint64(0.5 * 22050));
        m.Close();
    }
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    EXPECT_EQ(leftovers(), QStringList{u"7Yoruba.wav"_qs});
}

TEST_F(AudioControlTest, ATakeKeepsTheFormatTheDeviceGave) {
    // The open file is 22050 Hz mono, but the saved one must follow the device. Half a second at
    // 48000 Hz is 24000 frames; a stereo frame holds two samples, so the count does not double.
    fake.inputFormat = PcmFormat{48000, 2};
    auto owned = openOnTarget();
    MciDevice& m = *owned;
    m.Record();
    m.Save();
    wav::Info after;
    ASSERT_TRUE(wav::probe(target, &after));
    EXPECT_EQ(after.sampleRate, 48000);
    EXPECT_EQ(after.channels, 2);
    EXPECT_EQ(after.frames, 24000);
}

TEST_F(AudioControlTest, WithoutASoundDeviceNothingIsPlayedOrChanged) {
    // Declared before the control that points to it, so it is destroyed after it.
    NullAudioDevice none;
    auto ownedNone = make(&none);
    MciDevice& m = *ownedNone;
    m.FileName = target;
    m.Open();  // the file itself is fine
    try {
        m.Play();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), kErrNoSoundDevice);
        EXPECT_TRUE(e.description().startsWith(u"No sound device was found"));
    }
    EXPECT_EQ(errorOf([&] { m.Record(); }), kErrNoSoundDevice);
    // The refused Record left no take, so Save has nothing to write and raises nothing.
    m.Save();
    EXPECT_EQ(leftovers(), QStringList{u"7Yoruba.wav"_qs});
    wav::Info after;
    ASSERT_TRUE(wav::probe(target, &after));
    EXPECT_EQ(after.frames, 22050);
}

TEST_F(AudioControlTest, AFailedSaveKeepsTheTakeAndTellsWhy) {
    auto owned = openOnTarget();
    MciDevice& m = *owned;
    m.Record();
    m.Stop();
    // The file gives way to a folder with something in it: the take cannot
    // take its place.
    ASSERT_TRUE(QFile::remove(target));
    // A folder with contents blocks the replacement for every user, whereas permission bits would
    // not hold back root.
    QDir().mkpath(target + QStringLiteral("/inside"));
    EXPECT_EQ(errorOf([&] { m.Save(); }), err::PermissionDenied);
    EXPECT_TRUE(m.hasUnsavedTake());
}

TEST(AudioFileTest, ConvertsRatesAndChannels) {
    QByteArray mono(1000 * 2, 0);
    auto* s = reinterpret_cast<qint16*>(mono.data());
    for (int i = 0; i < 1000; ++i) s[i] = qint16(i);
    // Twice the rate and twice the channels turn 1000 frames of 2 bytes into 2000 frames of 4.
    // Output frame n reads input position n / 2, so frame 10 falls on sample 5 and frame 11 at
    // 5.5. The indices below are frame * 2 + channel.
    const QByteArray up = convertPcm(mono, {1000, 1}, {2000, 2});
    EXPECT_EQ(up.size(), 2000 * 4);
    const auto* u = reinterpret_cast<const qint16*>(up.constData());
    EXPECT_EQ(u[2 * 10], 5);      // halfway samples interpolated
    EXPECT_EQ(u[2 * 10 + 1], 5);  // both channels alike
    EXPECT_EQ(u[2 * 11], 6);      // 5.5 rounds away from zero
    const QByteArray back = convertPcm(up, {2000, 2}, {1000, 1});
    EXPECT_EQ(back.size(), 1000 * 2);
}

}  // namespace

namespace {

// The machine's device: on a machine without sound (as the build machines
// are) it answers as the null device does, and nothing fails.
TEST(SystemAudioTest, AMachineWithoutSoundGetsNoStreamsAndNoFailure) {
    QtAudioDevice qt;
    // With a device present the calls below could return real streams, so the null results hold
    // only without one.
    if (qt.hasOutput() || qt.hasInput()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(qt.startOutput(std::make_unique<MemorySource>(PcmFormat{22050, 1}, QByteArray(100, 0)), {}), nullptr);
    EXPECT_EQ(qt.startInput({22050, 1}, [](const QByteArray&) {}), nullptr);
    qt.playSound(QStringLiteral("/nonexistent.wav"));
    auto d = makeSystemAudioDevice();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->hasOutput());
}

}  // namespace

namespace {

// A long recording: `seconds` of a sawtooth whose every sample is known, so
// what comes out of the player can be checked.
QString writeLongWav(const QString& path, qint64 seconds, const PcmFormat& f) {
    // A single second is built and written again and again, which keeps memory use the same for
    // any length. Sample k of a channel is therefore (k % sampleRate) % 1000.
    wav::File out = wav::File::openWrite(path, f);
    QByteArray block(f.sampleRate * f.bytesPerFrame(), Qt::Uninitialized);
    auto* s = reinterpret_cast<qint16*>(block.data());
    for (int i = 0; i < f.sampleRate; ++i)
        for (int c = 0; c < f.channels; ++c) s[i * f.channels + c] = qint16(i % 1000);
    for (qint64 i = 0; i < seconds; ++i) out.write(block.constData(), f.sampleRate);
    out.close();
    return path;
}

// A recording of twenty minutes is played through a player that holds a small
// fixed buffer of it at any time, and every sample comes out.
TEST_F(AudioControlTest, ALongRecordingPlaysThroughAFixedBuffer) {
    // 1200 seconds at 8000 Hz in mono come to 9,600,000 frames, or 19,200,000 bytes.
    const PcmFormat f{8000, 1};
    const qint64 seconds = 1200;
    writeLongWav(target, seconds, f);
    auto m = openOnTarget();
    m->Play();
    ASSERT_NE(fake.current, nullptr);
    ASSERT_EQ(fake.played.size(), 1u);
    EXPECT_EQ(fake.played[0].frames, seconds * f.sampleRate);
    // The test takes the device's place and pulls the sound out of the pump itself.
    PcmPump& player = fake.current->pump;
    EXPECT_LE(player.buffered(), PcmPump::kCapacity);

    QByteArray period(4096, Qt::Uninitialized);
    qint64 total = 0;
    bool samplesRight = true;
    for (qint64 n; (n = player.read(period.data(), period.size())) > 0;) {
        const auto* s = reinterpret_cast<const qint16*>(period.constData());
        // total counts bytes and a mono sample takes two, so this is the block's first sample in
        // the whole recording. Checking every 997th sample keeps the run quick. Sample 8005, for
        // example, must be (8005 % 8000) % 1000 = 5. The results gather in one flag, so an error
        // is reported once and not thousands of times.
        const qint64 first = total / 2;
        for (qint64 i = 0; i < n / 2; i += 997) samplesRight &= s[i] == qint16(((first + i) % 8000) % 1000);
        total += n;
        EXPECT_LE(player.buffered(), PcmPump::kCapacity);
    }
    EXPECT_TRUE(samplesRight);
    EXPECT_EQ(total, seconds * f.sampleRate * f.bytesPerFrame());
    EXPECT_LE(player.peakBuffered(), PcmPump::kCapacity);
    EXPECT_TRUE(player.atEnd());
}

// A device that wants another format gets the sound converted as it plays,
// through the same bounded buffer, and the result does not depend on how the
// sound was cut into blocks.
TEST(PcmConversionTest, ConvertsAsItPlaysTheSameWhateverTheBlocks) {
    QByteArray mono(30000 * 2, Qt::Uninitialized);
    auto* s = reinterpret_cast<qint16*>(mono.data());
    for (int i = 0; i < 30000; ++i) s[i] = qint16((i * 7) % 20000 - 10000);
    const PcmFormat from{22050, 1}, to{48000, 2};
    const QByteArray whole = convertPcm(mono, from, to);
    // 30000 * 48000 / 22050 is about 65306.12, so 65306 whole frames come out.
    EXPECT_EQ(whole.size() / to.bytesPerFrame(), qint64(30000.0 * 48000 / 22050));

    // Tiny blocks put a border almost everywhere, so a converter that lost its position or its
    // neighbouring sample between reads would differ from the whole.
    for (qint64 block : {1, 7, 4096}) {
        SCOPED_TRACE(block);
        ConvertingSource conv(std::make_unique<MemorySource>(from, mono), to);
        QByteArray pieces;
        for (QByteArray b; !(b = conv.read(block)).isEmpty();) pieces += b;
        EXPECT_EQ(pieces, whole);
    }
    PcmPump player(std::make_unique<ConvertingSource>(std::make_unique<MemorySource>(from, mono), to));
    QByteArray out(whole.size() + 100, Qt::Uninitialized);
    qint64 got = 0;
    for (qint64 n; (n = player.read(out.data() + got, 3000)) > 0;) got += n;
    // QByteArray equality includes the length, so sound that stops early fails here as well.
    EXPECT_EQ(out.left(got), whole);
    EXPECT_LE(player.peakBuffered(), PcmPump::kCapacity);
}

// The sound control opens only files of the program folder.
TEST_F(AudioControlTest, AFullPathOutsideTheProgramFolderIsRefused) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/other.wav");
    // A real WAV file lies there, so the refusal can only come from its place, not from a missing
    // or unreadable file.
    wav::writeSilence(outside, 0.1);
    auto m = make();
    m->FileName = outside;
    EXPECT_EQ(errorOf([&] { m->Open(); }), err::PathFileAccess);
    EXPECT_FALSE(m->isOpen());
}

}  // namespace
