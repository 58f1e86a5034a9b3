// Every key of the media button table: what each button uses and asks, in
// each window, and that a key without a button raises instead of falling
// back on another.
#include <gtest/gtest.h>

#include <functional>

#include "media/MediaButtonTable.h"
#include "platform/AppError.h"

using namespace orv;

namespace {

using Window = media::MediaButtonWindow;

// One expected row per language and kind for the recordings played in the window. The main and
// result windows share column, flag, folder and file part, so a row holds a second value only
// where the two differ: the question, and whether a stop comes first.
struct AudioRow {
    Lang lang;
    MediaKind kind;
    const char *column, *flag, *folder, *filePart;
    // Kept apart from mainQuestion because English dialogue differs: the result window asks for a
    // "Dialogue Audio File", the main window for a plain "audio File". In the other rows both
    // texts are equal.
    const char* resultQuestion;
    const char* mainQuestion;
    // Expected value of stopFirst in the main window only; the tests expect false in the result
    // and maintenance windows whatever stands here. Yoruba dialogue is the one row that sets it.
    bool mainStopsFirst;
};

// Also read by AKeyWithoutAButtonRaises as the list of keys that must have a recording button, so
// adding or removing a row changes what that test demands in all three windows. MyLang has no row,
// hence its audio lookup must raise. The texts are compared exactly, so uneven capitals ("audio
// Data" and "Audio Data", "\\sound" and "\\Sound") and the file part "dEnglishsound.wav" are part
// of the expectation and must not be evened out.
const AudioRow kAudio[] = {
    {Lang::English, MediaKind::Audio, "Englishsound", "English_Multi_Ind", "\\sound\\English\\", "English.wav",
     "No audio Data Found, RECORD English audio File?", "No audio Data Found, RECORD English audio File?", false},
    {Lang::English, MediaKind::Dialogue, "dEnglishsound", "dEnglish_Multi_Ind", "\\sound\\English\\dialog\\",
     "dEnglishsound.wav", "No Audio Data Found, RECORD English Dialogue Audio File?",
     "No audio Data Found, RECORD English audio File?", false},
    {Lang::Yoruba, MediaKind::Audio, "Yorubasound", "Yoruba_Multi_Ind", "\\Sound\\Yoruba\\", "Yoruba.wav",
     "No audio Data Found, RECORD Yoruba audio File?", "No audio Data Found, RECORD Yoruba audio File?", false},
    {Lang::Yoruba, MediaKind::Dialogue, "dYorubasound", "dYoruba_Multi_Ind", "\\Sound\\Yoruba\\dialog\\", "dYoruba.wav",
     "No Audio Data Found, RECORD Yoruba Dialogue Audio File?",
     "No Audio Data Found, RECORD Yoruba Dialogue Audio File?", true},
    {Lang::Ibo, MediaKind::Audio, "Ibosound", "Ibo_Multi_Ind", "\\Sound\\Ibo\\", "Ibo.wav",
     "No Audio Data Found, RECORD Ibo audio File?", "No Audio Data Found, RECORD Ibo audio File?", false},
    {Lang::Ibo, MediaKind::Dialogue, "dIbosound", "dIbo_Multi_Ind", "\\Sound\\Ibo\\dialog\\", "dIbo.wav",
     "No Audio Data Found, RECORD Ibo Dialogue Audio File?", "No Audio Data Found, RECORD Ibo Dialogue Audio File?",
     false},
    {Lang::Hausa, MediaKind::Audio, "Hausasound", "Hausa_Multi_Ind", "\\Sound\\Hausa\\", "Hausa.wav",
     "No Audio Data Found, RECORD Hausa audio File?", "No Audio Data Found, RECORD Hausa audio File?", false},
    {Lang::Hausa, MediaKind::Dialogue, "dHausasound", "dHausa_Multi_Ind", "\\Sound\\Hausa\\dialog\\", "dHausa.wav",
     "No Audio Data Found, RECORD Hausa Dialogue Audio File?", "No Audio Data Found, RECORD Hausa Dialogue Audio File?",
     false},
};

// Keyed by language alone, since the multimedia lookup takes no kind. Apart from the last field,
// the values are expected alike in the main and result windows.
struct MultimediaRow {
    Lang lang;
    const char *column, *flag, *folder, *tag, *question, *title;
    // Expected in both windows, unlike the next field; true for English only.
    bool importOnAnyLookupError;
    // Applies to the main window only: the result window is expected to have honourFileCancel
    // false even for English, whose row says true.
    bool mainHonoursFileCancel;
};

// Shared by the Yoruba, Ibo and Hausa rows. English has its own question and title, so a change
// here leaves the English expectation alone.
const char* const kImportQuestion = "No Multimedia File Found, IMPORT Multimedia or Any File?";
const char* const kImportTitle = "Play Multimedia or Any File";

// The languages listed here are also those that AKeyWithoutAButtonRaises expects to have a
// multimedia button; MyLang is not among them, so its lookup must raise.
const MultimediaRow kMultimedia[] = {
    {Lang::English, "Englishvideo", "mEnglish_Multi_Ind", "\\video\\English\\", "english",
     "No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?", "Play Audio", true, true},
    {Lang::Yoruba, "Yorubavideo", "mYoruba_Multi_Ind", "\\Video\\Yoruba\\", "yoruba", kImportQuestion, kImportTitle,
     false, false},
    {Lang::Ibo, "Ibovideo", "mIbo_Multi_Ind", "\\Video\\Ibo\\", "ibo", kImportQuestion, kImportTitle, false, false},
    {Lang::Hausa, "Hausavideo", "mHausa_Multi_Ind", "\\Video\\Hausa\\", "hausa", kImportQuestion, kImportTitle, false,
     false},
};

// Has no flag column and no window-dependent field: expectRecorder compares just these four texts
// and a title passed in by the caller.
struct RecorderRow {
    Lang lang;
    MediaKind kind;
    const char *column, *folder, *filePart, *question;
};

// A language can stand both here and in kAudio: Yoruba audio has a row in each, because the two
// lookups are separate. English has no row here, and of the dialogues only MyLang does, so the
// recorder lookup must raise for English audio and for Yoruba dialogue. As with kAudio, the set of
// keys counts for every window, though the questions here are those of the result window.
const RecorderRow kRecorder[] = {
    {Lang::MyLang, MediaKind::Audio, "MyLangsound", "\\Sound\\MyLang\\", "MyLang.wav",
     "No Audio Data Found, RECORD Other_Lang audio File?"},
    {Lang::MyLang, MediaKind::Dialogue, "dMyLangsound", "\\Sound\\MyLang\\Dialog\\", "dMyLang.wav",
     "No Audio Data Found, RECORD Other Language Dialogue Audio File?"},
    {Lang::Yoruba, MediaKind::Audio, "Yorubasound", "\\Sound\\Yoruba\\", "Yoruba.wav",
     "No Audio Data Found, RECORD Yoruba audio File?"},
    {Lang::Ibo, MediaKind::Audio, "Ibosound", "\\Sound\\Ibo\\", "Ibo.wav",
     "No Audio Data Found, RECORD Ibo audio File?"},
    {Lang::Hausa, MediaKind::Audio, "Hausasound", "\\Sound\\Hausa\\", "Hausa.wav",
     "No Audio Data Found, RECORD Hausa audio File?"},
};

// Lets the tables stay plain character constants; a QString is made only when a value is compared.
QString s(const char* text) { return QString::fromUtf8(text); }

// Shared by the result and maintenance tests, which differ in where their rows come from and in
// the title. A failure is reported at a line in here, so callers need their own SCOPED_TRACE to
// show which row was being checked.
void expectRecorder(const media::RecorderMediaSpec& spec, const char* column, const char* folder, const char* filePart,
                    const char* question, const char* title) {
    EXPECT_EQ(spec.column, s(column));
    EXPECT_EQ(spec.folder, s(folder));
    EXPECT_EQ(spec.filePart, s(filePart));
    EXPECT_EQ(spec.question, s(question));
    EXPECT_EQ(spec.title, s(title));
}

TEST(MediaButtonTableTest, RecordingsPlayedInTheWindow) {
    for (const AudioRow& r : kAudio)
        for (const Window w : {Window::Main, Window::Result}) {
            // Each row runs twice, so the window is added to the column name; without it a failure
            // would not tell which of the two runs broke.
            SCOPED_TRACE(s(r.column).toStdString() + (w == Window::Main ? " main" : " result"));
            const media::AudioMediaSpec spec = media::audioButtonSpec(w, r.lang, r.kind);
            EXPECT_EQ(spec.column, s(r.column));
            EXPECT_EQ(spec.flagColumn, s(r.flag));
            EXPECT_EQ(spec.folder, s(r.folder));
            EXPECT_EQ(spec.filePart, s(r.filePart));
            EXPECT_EQ(spec.question, s(w == Window::Main ? r.mainQuestion : r.resultQuestion));
            EXPECT_EQ(spec.title, u"Play Audio");
            // For Yoruba dialogue this expects true in the main window and false in the result
            // window; for the other rows it is false in both.
            EXPECT_EQ(spec.stopFirst, w == Window::Main && r.mainStopsFirst);
        }
}

TEST(MediaButtonTableTest, MultimediaFiles) {
    for (const MultimediaRow& r : kMultimedia)
        for (const Window w : {Window::Main, Window::Result}) {
            SCOPED_TRACE(s(r.column).toStdString() + (w == Window::Main ? " main" : " result"));
            const media::MultimediaSpec spec = media::multimediaButtonSpec(w, r.lang);
            EXPECT_EQ(spec.column, s(r.column));
            EXPECT_EQ(spec.flagColumn, s(r.flag));
            EXPECT_EQ(spec.folder, s(r.folder));
            EXPECT_EQ(spec.languageTag, s(r.tag));
            EXPECT_EQ(spec.question, s(r.question));
            EXPECT_EQ(spec.title, s(r.title));
            EXPECT_EQ(spec.importOnAnyLookupError, r.importOnAnyLookupError);
            // For English this expects true in the main window and false in the result window; for
            // the other languages false in both.
            EXPECT_EQ(spec.honourFileCancel, w == Window::Main && r.mainHonoursFileCancel);
        }
}

TEST(MediaButtonTableTest, RecordingsOpenedInTheSoundRecorder) {
    for (const RecorderRow& r : kRecorder) {
        SCOPED_TRACE(r.column);
        expectRecorder(media::recorderButtonSpec(Window::Result, r.lang, r.kind), r.column, r.folder, r.filePart, r.question,
                       "Play Audio");
    }
}

// The maintenance window asks only whether to record, under its own title,
// and spells its dialogue folders, the English dialogue and the English
// multimedia folder its own way.
TEST(MediaButtonTableTest, MaintenanceWindowRows) {
    // Separate from AudioRow because this window has a single question per row and no stop flag.
    // It also serves the recorder rows further down.
    struct Row {
        Lang lang;
        MediaKind kind;
        const char *column, *flag, *folder, *filePart, *question;
    };
    // The same eight keys as kAudio with other texts. The comparison is case-sensitive, so
    // "\\sound\\Yoruba\\dialog\\" here against "\\Sound\\Yoruba\\dialog\\" there is a real
    // difference, as is "dEnglish.wav" against "dEnglishsound.wav".
    const Row recordings[] = {
        {Lang::Yoruba, MediaKind::Audio, "Yorubasound", "Yoruba_Multi_Ind", "\\Sound\\Yoruba\\", "Yoruba.wav",
         "RECORD Yoruba audio File?"},
        {Lang::Ibo, MediaKind::Audio, "Ibosound", "Ibo_Multi_Ind", "\\Sound\\Ibo\\", "Ibo.wav", "RECORD Ibo audio File?"},
        {Lang::Hausa, MediaKind::Audio, "Hausasound", "Hausa_Multi_Ind", "\\Sound\\Hausa\\", "Hausa.wav",
         "RECORD Hausa audio File?"},
        {Lang::English, MediaKind::Audio, "Englishsound", "English_Multi_Ind", "\\sound\\English\\", "English.wav",
         "RECORD English Audio File?"},
        {Lang::Yoruba, MediaKind::Dialogue, "dYorubasound", "dYoruba_Multi_Ind", "\\sound\\Yoruba\\dialog\\",
         "dYoruba.wav", "RECORD Yoruba Dialogue Audio File?"},
        {Lang::Ibo, MediaKind::Dialogue, "dIbosound", "dIbo_Multi_Ind", "\\sound\\Ibo\\dialog\\", "dIbo.wav",
         "RECORD Ibo Dialogue Audio File?"},
        {Lang::Hausa, MediaKind::Dialogue, "dHausasound", "dHausa_Multi_Ind", "\\sound\\Hausa\\dialog\\", "dHausa.wav",
         "RECORD Hausa Dialogue Audio File?"},
        {Lang::English, MediaKind::Dialogue, "dEnglishsound", "dEnglish_Multi_Ind", "\\sound\\English\\dialog\\",
         "dEnglish.wav", "RECORD English Dialogue Audio File?"},
    };
    for (const Row& r : recordings) {
        SCOPED_TRACE(r.column);
        const media::AudioMediaSpec spec = media::audioButtonSpec(Window::Maintenance, r.lang, r.kind);
        EXPECT_EQ(spec.column, s(r.column));
        EXPECT_EQ(spec.flagColumn, s(r.flag));
        EXPECT_EQ(spec.folder, s(r.folder));
        EXPECT_EQ(spec.filePart, s(r.filePart));
        EXPECT_EQ(spec.question, s(r.question));
        EXPECT_EQ(spec.title, u"Data Maintenance");
        // Holds for Yoruba dialogue too, which does stop first in the main window.
        EXPECT_FALSE(spec.stopFirst);
    }
    // The flag is left blank because expectRecorder has no flag to compare and this loop never
    // reads it. Only the MyLang texts are checked for this window; the other recorder keys are
    // covered just by the lookup test below, which asks whether they raise.
    const Row recorder[] = {
        {Lang::MyLang, MediaKind::Audio, "MyLangsound", "", "\\Sound\\MyLang\\", "MyLang.wav",
         "RECORD Other_Lang audio File?"},
        {Lang::MyLang, MediaKind::Dialogue, "dMyLangsound", "", "\\Sound\\MyLang\\Dialog\\", "dMyLang.wav",
         "RECORD Other_Lang Dialogue Audio File?"},
    };
    for (const Row& r : recorder) {
        SCOPED_TRACE(r.column);
        expectRecorder(media::recorderButtonSpec(Window::Maintenance, r.lang, r.kind), r.column, r.folder, r.filePart,
                       r.question, "Data Maintenance");
    }
    // Only the folder is spelled out, because column and flag are compared with the language table
    // instead. English is "\\Video\\English\\" here but "\\video\\English\\" in kMultimedia.
    const std::pair<Lang, const char*> videos[] = {{Lang::Yoruba, "\\Video\\Yoruba\\"},
                                                   {Lang::Ibo, "\\Video\\Ibo\\"},
                                                   {Lang::Hausa, "\\Video\\Hausa\\"},
                                                   {Lang::English, "\\Video\\English\\"}};
    for (const auto& [lang, folder] : videos) {
        const media::MultimediaSpec spec = media::multimediaButtonSpec(Window::Maintenance, lang);
        EXPECT_EQ(spec.column, language(lang).videoColumn);
        EXPECT_EQ(spec.flagColumn, language(lang).videoFlag);
        EXPECT_EQ(spec.folder, s(folder));
    }
}

// Every other key raises: no button quietly stands in for a missing one.
TEST(MediaButtonTableTest, AKeyWithoutAButtonRaises) {
    // Tells whether a lookup raised an AppError. An exception of another type is not caught here
    // and fails the test by itself.
    auto raises = [](const std::function<void()>& lookUp) {
        try {
            lookUp();
        } catch (const AppError& e) {
            // A wrong number fails here, yet the lambda still returns true, so the caller's
            // comparison judges only whether the lookup raised and does not add a second failure.
            EXPECT_EQ(e.number(), 5);
            return true;
        }
        return false;
    };
    const MediaKind kinds[] = {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia};
    // Walks each window with each language and kind, so that keys absent from the tables are asked
    // for as well as those present.
    for (const Window w : {Window::Main, Window::Result, Window::Maintenance})
        for (const Lang lang : allLanguages())
            for (const MediaKind kind : kinds) {
                SCOPED_TRACE(language(lang).name.toStdString() + " " + std::to_string(int(kind)));
                // What should exist is worked out from the tables above, without regard to the
                // window: the same keys must have a button in all three. For English dialogue this
                // gives audio true and recorder false, so the audio lookup must succeed and the
                // recorder lookup must raise. For MyLang audio it is the other way round.
                bool audio = false, multimedia = false, recorder = false;
                for (const AudioRow& r : kAudio) audio |= r.lang == lang && r.kind == kind;
                for (const MultimediaRow& r : kMultimedia)
                    multimedia |= r.lang == lang && kind == MediaKind::Multimedia;
                for (const RecorderRow& r : kRecorder) recorder |= r.lang == lang && r.kind == kind;
                // The flag says a button exists, and raising is its opposite, hence the negation.
                // For the multimedia kind no audio or recorder row matches, so both of those
                // lookups must raise.
                EXPECT_EQ(raises([&] { media::audioButtonSpec(w, lang, kind); }), !audio);
                // This lookup takes no kind, so it would succeed for English in the audio pass
                // too, where the flag is false; comparing there would fail wrongly.
                if (kind == MediaKind::Multimedia) {
                    EXPECT_EQ(raises([&] { media::multimediaButtonSpec(w, lang); }), !multimedia);
                }
                EXPECT_EQ(raises([&] { media::recorderButtonSpec(w, lang, kind); }), !recorder);
            }
}

// The tool tips: the main and result windows play or record and play or
// import; the maintenance window's recording buttons only add or update.
TEST(MediaButtonTableTest, ToolTips) {
    // A selection of keys, not the full table. The multimedia rows carry the same text twice
    // because the maintenance window words only its recording tips differently. Capitals count
    // here as well: "Other lang audio file" but "Other Lang Dialogue audio file".
    const struct {
        Lang lang;
        MediaKind kind;
        const char *main, *maintenance;
    } rows[] = {
        {Lang::English, MediaKind::Audio, "Play/Record English Audio File", "Add/Update English audio file"},
        {Lang::English, MediaKind::Dialogue, "Play/Record English Dialogue File",
         "Add/Update English Dialogue audio file"},
        {Lang::English, MediaKind::Multimedia, "Play/Import Multimedia File for English",
         "Play/Import Multimedia File for English"},
        {Lang::Yoruba, MediaKind::Audio, "Play/Record Yoruba Translated Audio File", "Add/Update Yoruba audio file"},
        {Lang::Ibo, MediaKind::Dialogue, "Play/Record Ibo Translated Dialogue File",
         "Add/Update Ibo Dialogue audio file"},
        {Lang::Hausa, MediaKind::Multimedia, "Play/Import Multimedia File for Hausa",
         "Play/Import Multimedia File for Hausa"},
        {Lang::MyLang, MediaKind::Audio, "Play/Record Other Lang Translated Audio File",
         "Add/Update Other lang audio file"},
        {Lang::MyLang, MediaKind::Dialogue, "Play/Record Other Lang Translated Dialogue File",
         "Add/Update Other Lang Dialogue audio file"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.main);
        EXPECT_EQ(media::mediaButtonToolTip(Window::Main, r.lang, r.kind), QString::fromLatin1(r.main));
        EXPECT_EQ(media::mediaButtonToolTip(Window::Maintenance, r.lang, r.kind), QString::fromLatin1(r.maintenance));
        // The result window must give the main window's text. For MyLang nothing is asserted about
        // the result window.
        if (r.lang != Lang::MyLang) {
            EXPECT_EQ(media::mediaButtonToolTip(Window::Result, r.lang, r.kind), QString::fromLatin1(r.main));
        }
    }
    // MyLang has no multimedia button, and the tool tip lookup must raise for it just as the spec
    // lookup does. Only the exception type is checked here, not its number.
    EXPECT_THROW(media::mediaButtonToolTip(Window::Main, Lang::MyLang, MediaKind::Multimedia), AppError);
    // The icon depends on the kind alone, so three calls cover every window and language.
    for (const MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia})
        EXPECT_FALSE(media::mediaButtonIcon(kind).isNull());
}

}  // namespace
