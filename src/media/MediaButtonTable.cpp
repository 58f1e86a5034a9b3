#include "media/MediaButtonTable.h"

#include "platform/AppError.h"

namespace orv::media {

namespace {

constexpr long kInvalidCall = 5;

// How the buttons spell a language where it is not the language's own name.
struct Spelling {
    Lang lang;
    const char* soundRoot;       // the recordings' folder before the language name
    const char* dialogRoot;      // the same for the dialogues
    const char* videoRoot;       // the multimedia folder before the language name
    const char* dialogFolder;    // the dialogues' folder below the recordings'
    const char* dialogFilePart;  // "" for "d" + name + ".wav"
    const char* audioWord;       // "No <audioWord> Data Found" in the pronunciation question
    const char* recordWord;      // "RECORD <name> <recordWord> File?" in the same
    const char* spokenName;      // how the questions name it; "" for its name
    const char* dialogueName;    // the same in the dialogue question; "" for spokenName
};

const Spelling kSpellings[] = {
    {Lang::English, "\\sound\\", "\\sound\\", "\\video\\", "dialog\\", "dEnglishsound.wav", "audio", "audio", "", ""},
    {Lang::Yoruba, "\\Sound\\", "\\Sound\\", "\\Video\\", "dialog\\", "", "audio", "audio", "", ""},
    {Lang::Ibo, "\\Sound\\", "\\Sound\\", "\\Video\\", "dialog\\", "", "Audio", "audio", "", ""},
    {Lang::Hausa, "\\Sound\\", "\\Sound\\", "\\Video\\", "dialog\\", "", "Audio", "audio", "", ""},
    {Lang::MyLang, "\\Sound\\", "\\Sound\\", "", "Dialog\\", "", "Audio", "audio", "Other_Lang", "Other Language"},
};

// The maintenance window's own spellings: every dialogue of the four main
// languages under "\sound\", English multimedia under "\Video\", the
// English dialogue as "dEnglish.wav", and its questions' word for a
// pronunciation. Its questions name MyLang "Other_Lang" throughout.
const Spelling kMaintenanceSpellings[] = {
    {Lang::English, "\\sound\\", "\\sound\\", "\\Video\\", "dialog\\", "dEnglish.wav", "Audio", "Audio", "", ""},
    {Lang::Yoruba, "\\Sound\\", "\\sound\\", "\\Video\\", "dialog\\", "", "audio", "audio", "", ""},
    {Lang::Ibo, "\\Sound\\", "\\sound\\", "\\Video\\", "dialog\\", "", "audio", "audio", "", ""},
    {Lang::Hausa, "\\Sound\\", "\\sound\\", "\\Video\\", "dialog\\", "", "audio", "audio", "", ""},
    {Lang::MyLang, "\\Sound\\", "\\Sound\\", "", "Dialog\\", "", "audio", "audio", "Other_Lang", "Other_Lang"},
};

// What a window does differently on one button.
struct WindowDifference {
    MediaButtonWindow window;
    Lang lang;
    MediaKind kind;
    const char* question;   // its own question; nullptr for the table's
    bool stopFirst;         // ends any sound before anything else
    bool honourFileCancel;  // gives up when `file_cancel` holds "YES"
};

const WindowDifference kDifferences[] = {
    {MediaButtonWindow::Main, Lang::English, MediaKind::Dialogue, "No audio Data Found, RECORD English audio File?",
     false, false},
    {MediaButtonWindow::Main, Lang::Yoruba, MediaKind::Dialogue, nullptr, true, false},
    {MediaButtonWindow::Main, Lang::English, MediaKind::Multimedia, nullptr, false, true},
};

const Spelling& spelling(MediaButtonWindow window, Lang lang) {
    const auto& table = window == MediaButtonWindow::Maintenance ? kMaintenanceSpellings : kSpellings;
    for (const Spelling& s : table)
        if (s.lang == lang) return s;
    throw AppError(kInvalidCall, QStringLiteral("MediaButtonTable"), QStringLiteral("A language without spelling."));
}

const WindowDifference* difference(MediaButtonWindow window, Lang lang, MediaKind kind) {
    for (const WindowDifference& d : kDifferences)
        if (d.window == window && d.lang == lang && d.kind == kind) return &d;
    return nullptr;
}

[[noreturn]] void noButton(Lang lang, MediaKind kind, const char* what) {
    static const char* const kinds[] = {"audio", "dialogue", "multimedia"};
    throw AppError(kInvalidCall, QStringLiteral("MediaButtonTable"),
                   QStringLiteral("%1 has no %2 %3 button.")
                       .arg(language(lang).name, QString::fromLatin1(kinds[int(kind)]), QString::fromLatin1(what)));
}

QString spokenName(const Spelling& s) {
    return *s.spokenName ? QString::fromLatin1(s.spokenName) : language(s.lang).name;
}

QString dialogueName(const Spelling& s) {
    return *s.dialogueName ? QString::fromLatin1(s.dialogueName) : spokenName(s);
}

// The folder, file part and column of a recording.
struct Recording {
    QString column, flagColumn, folder, filePart;
};

Recording recording(const Spelling& s, MediaKind kind) {
    const LanguageInfo& l = language(s.lang);
    if (kind == MediaKind::Audio)
        return {l.soundColumn, l.soundFlag, QString::fromLatin1(s.soundRoot) + l.name + u'\\',
                l.name + QStringLiteral(".wav")};
    return {l.dialogColumn, l.dialogFlag,
            QString::fromLatin1(s.dialogRoot) + l.name + u'\\' + QString::fromLatin1(s.dialogFolder),
            *s.dialogFilePart ? QString::fromLatin1(s.dialogFilePart) : QChar(u'd') + l.name + QStringLiteral(".wav")};
}

// A spec of either kind of recording button, placed where the recording lies.
template <typename Spec>
Spec placedAt(const Recording& r) {
    Spec spec;
    spec.column = r.column;
    spec.folder = r.folder;
    spec.filePart = r.filePart;
    return spec;
}

// What a recording button asks when its file is missing, and under which
// title; the maintenance window asks only whether to record. The sound
// recorder's questions always say "No Audio Data Found".
QString recordQuestion(MediaButtonWindow window, const Spelling& s, MediaKind kind, bool inRecorder) {
    const QString ask = kind == MediaKind::Audio
                            ? QStringLiteral("RECORD %1 %2 File?").arg(spokenName(s), QString::fromLatin1(s.recordWord))
                            : QStringLiteral("RECORD %1 Dialogue Audio File?").arg(dialogueName(s));
    if (window == MediaButtonWindow::Maintenance) return ask;
    const bool ownWord = kind == MediaKind::Audio && !inRecorder;
    return QStringLiteral("No %1 Data Found, ").arg(ownWord ? QString::fromLatin1(s.audioWord) : QStringLiteral("Audio")) + ask;
}

QString recordTitle(MediaButtonWindow window) {
    return window == MediaButtonWindow::Maintenance ? QStringLiteral("Data Maintenance") : QStringLiteral("Play Audio");
}

}  // namespace

AudioMediaSpec audioButtonSpec(MediaButtonWindow window, Lang lang, MediaKind kind) {
    if (lang == Lang::MyLang || kind == MediaKind::Multimedia) noButton(lang, kind, "recording");
    const Spelling& s = spelling(window, lang);
    const Recording r = recording(s, kind);
    auto spec = placedAt<AudioMediaSpec>(r);
    spec.flagColumn = r.flagColumn;
    spec.question = recordQuestion(window, s, kind, false);
    spec.title = recordTitle(window);
    if (const WindowDifference* d = difference(window, lang, kind)) {
        if (d->question) spec.question = QString::fromLatin1(d->question);
        spec.stopFirst = d->stopFirst;
    }
    return spec;
}

MultimediaSpec multimediaButtonSpec(MediaButtonWindow window, Lang lang) {
    if (lang == Lang::MyLang) noButton(lang, MediaKind::Multimedia, "file");
    const LanguageInfo& l = language(lang);
    MultimediaSpec spec;
    spec.column = l.videoColumn;
    spec.flagColumn = l.videoFlag;
    spec.folder = QString::fromLatin1(spelling(window, lang).videoRoot) + l.name + u'\\';
    spec.languageTag = l.tag;
    if (lang == Lang::English) {
        // The English button has always had its own question, and offers the
        // import after any failed look-up.
        spec.question = QStringLiteral("No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?");
        spec.title = QStringLiteral("Play Audio");
        spec.importOnAnyLookupError = true;
    }
    if (const WindowDifference* d = difference(window, lang, MediaKind::Multimedia))
        spec.honourFileCancel = d->honourFileCancel;
    return spec;
}

RecorderMediaSpec recorderButtonSpec(MediaButtonWindow window, Lang lang, MediaKind kind) {
    const bool dialogue = kind == MediaKind::Dialogue;
    if (lang == Lang::English || kind == MediaKind::Multimedia || (dialogue && lang != Lang::MyLang))
        noButton(lang, kind, "sound recorder");
    const Spelling& s = spelling(window, lang);
    auto spec = placedAt<RecorderMediaSpec>(recording(s, kind));
    spec.question = recordQuestion(window, s, kind, true);
    spec.title = recordTitle(window);
    return spec;
}

QString mediaButtonToolTip(MediaButtonWindow window, Lang lang, MediaKind kind) {
    if (lang == Lang::MyLang && kind == MediaKind::Multimedia) noButton(lang, kind, "file");
    const bool maintenance = window == MediaButtonWindow::Maintenance;
    if (window == MediaButtonWindow::Result && lang == Lang::MyLang) noButton(lang, kind, "recording");
    // The tips name Igbo by its stored name and MyLang as on screen; the
    // maintenance window's pronunciation tip writes "Other lang".
    QString name = lang == Lang::MyLang ? QStringLiteral("Other Lang") : language(lang).name;
    if (kind == MediaKind::Multimedia) return QStringLiteral("Play/Import Multimedia File for %1").arg(name);
    if (maintenance) {
        if (kind == MediaKind::Audio) {
            if (lang == Lang::MyLang) name = QStringLiteral("Other lang");
            return QStringLiteral("Add/Update %1 audio file").arg(name);
        }
        return QStringLiteral("Add/Update %1 Dialogue audio file").arg(name);
    }
    const QString what = kind == MediaKind::Audio ? QStringLiteral("Audio") : QStringLiteral("Dialogue");
    if (lang == Lang::English) return QStringLiteral("Play/Record English %1 File").arg(what);
    return QStringLiteral("Play/Record %1 Translated %2 File").arg(name, what);
}

}  // namespace orv::media
