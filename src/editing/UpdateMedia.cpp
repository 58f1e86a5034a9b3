#include "editing/UpdateMedia.h"

#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv {

namespace {

enum class Kind { Record, Import, Recorder, RecorderOrOpen };

struct Button {
    Ctl ctl;
    Kind kind;
    const char16_t* column;
    const char16_t* flag;
    const char16_t* folder;
    const char16_t* ending;  // file part after the entry number; "" for imports
    const char16_t* question;
};

const QString kImportQuestion = QStringLiteral("IMPORT New Multimedia File?");

constexpr Button kButtons[] = {
    {Ctl::Option1, Kind::Record, u"Yorubasound", u"Yoruba_Multi_Ind", u"\\Sound\\Yoruba\\", u"Yoruba.wav",
     u"RECORD Yoruba audio File?"},
    {Ctl::Option2, Kind::Record, u"Ibosound", u"Ibo_Multi_Ind", u"\\Sound\\Ibo\\", u"Ibo.wav",
     u"RECORD Ibo audio File?"},
    {Ctl::Option3, Kind::Record, u"Hausasound", u"Hausa_Multi_Ind", u"\\Sound\\Hausa\\", u"Hausa.wav",
     u"RECORD Hausa audio File?"},
    {Ctl::Option13, Kind::Record, u"Englishsound", u"English_Multi_Ind", u"\\sound\\English\\", u"English.wav",
     u"RECORD English Audio File?"},
    {Ctl::Option6, Kind::Record, u"dYorubasound", u"dYoruba_Multi_Ind", u"\\sound\\Yoruba\\dialog\\", u"dYoruba.wav",
     u"RECORD Yoruba Dialogue Audio File?"},
    {Ctl::Option7, Kind::Record, u"dIbosound", u"dIbo_Multi_Ind", u"\\sound\\Ibo\\dialog\\", u"dIbo.wav",
     u"RECORD Ibo Dialogue Audio File?"},
    {Ctl::Option8, Kind::Record, u"dHausasound", u"dHausa_Multi_Ind", u"\\sound\\Hausa\\dialog\\", u"dHausa.wav",
     u"RECORD Hausa Dialogue Audio File?"},
    {Ctl::Option15, Kind::Record, u"dEnglishsound", u"dEnglish_Multi_Ind", u"\\sound\\English\\dialog\\",
     u"dEnglish.wav", u"RECORD English Dialogue Audio File?"},
    {Ctl::Option5, Kind::Recorder, u"MyLangsound", u"", u"\\Sound\\MyLang\\", u"MyLang.wav",
     u"RECORD Other_Lang audio File?"},
    {Ctl::Option9, Kind::RecorderOrOpen, u"dMyLangsound", u"", u"\\Sound\\MyLang\\Dialog\\", u"dMyLang.wav",
     u"RECORD Other_Lang Dialogue Audio File?"},
    {Ctl::Option14, Kind::Import, u"Yorubavideo", u"mYoruba_Multi_Ind", u"\\Video\\Yoruba\\", u"", nullptr},
    {Ctl::Option10, Kind::Import, u"Ibovideo", u"mIbo_Multi_Ind", u"\\Video\\Ibo\\", u"", nullptr},
    {Ctl::Option11, Kind::Import, u"Hausavideo", u"mHausa_Multi_Ind", u"\\Video\\Hausa\\", u"", nullptr},
    {Ctl::Option12, Kind::Import, u"Englishvideo", u"mEnglish_Multi_Ind", u"\\Video\\English\\", u"", nullptr},
};

QString str(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

void sink(const MediaWindow& w) {
    if (w.focusSink) w.focusSink();
}

bool asked(const QString& question, const QString& title, const MediaWindow& w) {
    if (ui().MsgBox(question, mb::YesNo | mb::Question, title) == mb::Yes) return true;
    sink(w);
    return false;
}

}  // namespace

MediaResult updateMediaButton(Ctl button, const MediaWindow& w) {
    const Button* b = nullptr;
    for (const Button& x : kButtons)
        if (x.ctl == button) b = &x;
    if (!b) return MediaResult::Failed;
    const QString maintenance = QStringLiteral("Data Maintenance");

    switch (b->kind) {
        case Kind::Record: {
            if (!asked(str(b->question), maintenance, w)) return MediaResult::Declined;
            AudioMediaSpec spec{str(b->column), str(b->flag),     str(b->folder),
                                str(b->ending), str(b->question), maintenance};
            return Record_Audio_File(spec, w);
        }
        case Kind::Import: {
            if (!asked(kImportQuestion, QStringLiteral("Import Multimedia or Any File"), w))
                return MediaResult::Declined;
            MultimediaSpec spec;
            spec.column = str(b->column);
            spec.flagColumn = str(b->flag);
            spec.folder = str(b->folder);
            return Import_Media_File(spec, w);
        }
        case Kind::Recorder:
        case Kind::RecorderOrOpen: {
            RecorderMediaSpec spec{str(b->column), str(b->folder), str(b->ending), str(b->question), maintenance};
            EntryMedia media(MediaContext::fromRun());
            if (b->kind == Kind::RecorderOrOpen) return media.recorderPlayRecord(spec, w);
            if (!asked(spec.question, maintenance, w)) return MediaResult::Declined;
            return media.recorderRecord(spec, w);
        }
    }
    return MediaResult::Failed;
}

}  // namespace orv
