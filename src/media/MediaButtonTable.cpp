#include "media/MediaButtonTable.h"

#include "platform/AppError.h"

namespace orv {

namespace {

constexpr long kInvalidCall = 5;

// How the buttons spell a language where it is not the language's own name.
struct Spelling {
    Lang lang;
    const char* soundRoot;       // the recordings' folder before the language name
    const char* videoRoot;       // the multimedia folder before the language name
    const char* dialogFolder;    // the dialogues' folder below the recordings'
    const char* dialogFilePart;  // "" for "d" + name + ".wav"
    const char* audioWord;       // "No <audioWord> Data Found" in the pronunciation question
    const char* spokenName;      // how the questions name it; "" for its name
    const char* dialogueName;    // the same in the dialogue question; "" for spokenName
};

const Spelling kSpellings[] = {
    {Lang::English, "\\sound\\", "\\video\\", "dialog\\", "dEnglishsound.wav", "audio", "", ""},
    {Lang::Yoruba, "\\Sound\\", "\\Video\\", "dialog\\", "", "audio", "", ""},
    {Lang::Ibo, "\\Sound\\", "\\Video\\", "dialog\\", "", "Audio", "", ""},
    {Lang::Hausa, "\\Sound\\", "\\Video\\", "dialog\\", "", "Audio", "", ""},
    {Lang::MyLang, "\\Sound\\", "", "Dialog\\", "", "Audio", "Other_Lang", "Other Language"},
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

const Spelling& spelling(Lang lang) {
    for (const Spelling& s : kSpellings)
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

Recording recording(Lang lang, MediaKind kind) {
    const LanguageInfo& l = language(lang);
    const Spelling& s = spelling(lang);
    const QString folder = QString::fromLatin1(s.soundRoot) + l.name + u'\\';
    if (kind == MediaKind::Audio) return {l.soundColumn, l.soundFlag, folder, l.name + QStringLiteral(".wav")};
    return {l.dialogColumn, l.dialogFlag, folder + QString::fromLatin1(s.dialogFolder),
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

QString dialogueQuestion(const Spelling& s) {
    return QStringLiteral("No Audio Data Found, RECORD %1 Dialogue Audio File?").arg(dialogueName(s));
}

}  // namespace

AudioMediaSpec audioButtonSpec(MediaButtonWindow window, Lang lang, MediaKind kind) {
    if (lang == Lang::MyLang || kind == MediaKind::Multimedia) noButton(lang, kind, "recording");
    const Spelling& s = spelling(lang);
    const Recording r = recording(lang, kind);
    auto spec = placedAt<AudioMediaSpec>(r);
    spec.flagColumn = r.flagColumn;
    spec.question = kind == MediaKind::Audio ? QStringLiteral("No %1 Data Found, RECORD %2 audio File?")
                                                   .arg(QString::fromLatin1(s.audioWord), spokenName(s))
                                             : dialogueQuestion(s);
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
    spec.folder = QString::fromLatin1(spelling(lang).videoRoot) + l.name + u'\\';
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

RecorderMediaSpec recorderButtonSpec(Lang lang, MediaKind kind) {
    const bool dialogue = kind == MediaKind::Dialogue;
    if (lang == Lang::English || kind == MediaKind::Multimedia || (dialogue && lang != Lang::MyLang))
        noButton(lang, kind, "sound recorder");
    const Spelling& s = spelling(lang);
    auto spec = placedAt<RecorderMediaSpec>(recording(lang, kind));
    spec.question = dialogue ? dialogueQuestion(s)
                             : QStringLiteral("No Audio Data Found, RECORD %1 audio File?").arg(spokenName(s));
    return spec;
}

}  // namespace orv
