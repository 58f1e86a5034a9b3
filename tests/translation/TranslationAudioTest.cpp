/*
 * Checks how recordings are found for an English phrase, using one seeded ENGYOR row and a few wav
 * files on disk. The phrase goes in through Englislangtrans in the shared hand-back state. A
 * look-up reads the column for the language and kind, leaves the stored path in Langfilepath
 * (audio) or Langfilepath2 (dialogue), and returns whether the file can be used. Preparing a
 * phrase sets Englislangtrans itself and makes both look-ups.
 */
#include <gtest/gtest.h>

#include "FromEnglishFixture.h"
#include "platform/AppError.h"
#include "text/QStringPrinting.h"

using namespace orv;
using translation::TranslationAudio;

namespace {

class TranslationAudioTest : public test::FromEnglishFixture {
protected:
    void SetUp() override {
        FromEnglishFixture::SetUp();
        // Ibosound is Null and dIbosound is empty text, so the two Ibo cases cover both forms of a
        // missing path.
        writer->exec(
            QStringLiteral("INSERT INTO ENGYOR (English, Yorubasound, dYorubasound, Ibosound, dIbosound, Hausasound, "
                           "dHausasound) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("don't"), QStringLiteral("\\Sound\\Yoruba\\1Yoruba.wav"),
             QStringLiteral("\\Sound\\Yoruba\\Dialog\\1dYoruba.wav"), QVariant(), QStringLiteral(""),
             QStringLiteral("\\..\\outside.wav"), QStringLiteral("\\sound\\hausa\\dialog\\1DHAUSA.wav")});
        // No file is written for the row's Yoruba dialogue path, which makes it the case of a
        // stored path without a recording.
        writeWav(QStringLiteral("Sound/Yoruba/1Yoruba.wav"));
        // The row spells this path "\sound\hausa\dialog\1DHAUSA.wav", so finding it needs a match
        // that ignores case.
        writeWav(QStringLiteral("Sound/Hausa/Dialog/1dHausa.wav"));
        writeWav(QStringLiteral("outside.wav"));
        // A value no look-up yields: it tells a variable left alone from one that was cleared.
        state().Langfilepath = QStringLiteral("before");
        state().Langfilepath2 = QStringLiteral("before");
    }
    TranslationHandBack& state() { return app().state<TranslationHandBack>(); }
};

struct LookupCase {
    Lang lang;
    MediaKind kind;
    // Expected in the state even when `available` is false; a Null column gives "".
    const char* path;
    bool available;
};

class Lookups : public TranslationAudioTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookups, KeepThePathAndTellWhetherTheFileIsThere) {
    const LookupCase& c = GetParam();
    state().Englislangtrans = QStringLiteral("don't");
    EXPECT_EQ(audio->lookUp(c.lang, c.kind), c.available);
    const bool dialogue = c.kind == MediaKind::Dialogue;
    EXPECT_EQ(dialogue ? state().Langfilepath2 : state().Langfilepath, QString::fromUtf8(c.path));
    // The other variable is left alone.
    EXPECT_EQ(dialogue ? state().Langfilepath : state().Langfilepath2, QStringLiteral("before"));
}

INSTANTIATE_TEST_SUITE_P(
    Columns, Lookups,
    ::testing::Values(LookupCase{Lang::Yoruba, MediaKind::Audio, "\\Sound\\Yoruba\\1Yoruba.wav", true},
                      LookupCase{Lang::Yoruba, MediaKind::Dialogue, "\\Sound\\Yoruba\\Dialog\\1dYoruba.wav", false},
                      // A Null path is a missing recording, not a failure.
                      LookupCase{Lang::Ibo, MediaKind::Audio, "", false},
                      LookupCase{Lang::Ibo, MediaKind::Dialogue, "", false},
                      // Never outside the program folder.
                      LookupCase{Lang::Hausa, MediaKind::Audio, "\\..\\outside.wav", false},
                      // Folder and file names in any letter case.
                      LookupCase{Lang::Hausa, MediaKind::Dialogue, "\\sound\\hausa\\dialog\\1DHAUSA.wav", true}));

TEST_F(TranslationAudioTest, AnEnglishTextWithoutAnEntryFindsNoRecording) {
    state().Englislangtrans = QStringLiteral("dont");
    EXPECT_FALSE(audio->lookUp(Lang::Yoruba, MediaKind::Audio));
    // A null QString equals an empty one, so this shows that "before" was cleared, not which of
    // the two replaced it.
    EXPECT_EQ(state().Langfilepath, QString());
}

TEST_F(TranslationAudioTest, PreparingAPhraseLooksUpBoth) {
    const PromptAudio a = audio->prepare(Lang::Yoruba, QStringLiteral("don't"));
    EXPECT_EQ(state().Englislangtrans, QStringLiteral("don't"));
    EXPECT_EQ(a.englishPhrase, QStringLiteral("don't"));
    EXPECT_EQ(a.audioAvailable, true);
    EXPECT_EQ(a.dialogueAvailable, false);
    EXPECT_EQ(state().Langfilepath, QStringLiteral("\\Sound\\Yoruba\\1Yoruba.wav"));
}

TEST_F(TranslationAudioTest, OnlyTheThreeLanguagesHaveTranslationRecordings) {
    EXPECT_EQ(TranslationAudio::languageOf(QStringLiteral("Yoruba")), Lang::Yoruba);
    EXPECT_EQ(TranslationAudio::languageOf(QStringLiteral("Ibo")), Lang::Ibo);
    EXPECT_EQ(TranslationAudio::languageOf(QStringLiteral("Hausa")), Lang::Hausa);
    // Names match exactly: "yoruba" fails on its case, and "Igbo" because the accepted spelling is
    // "Ibo".
    for (const char* other : {"MyLang", "English", "yoruba", "Igbo", ""})
        EXPECT_FALSE(TranslationAudio::languageOf(QString::fromLatin1(other)).has_value()) << other;
    // An unsupported language throws, unlike a missing recording, which returns false.
    EXPECT_THROW(audio->lookUp(Lang::MyLang, MediaKind::Audio), AppError);
}

}  // namespace
