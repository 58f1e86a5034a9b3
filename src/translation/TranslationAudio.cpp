/*
 * Finds an entry's recordings by its English text and leaves the outcome in the shared hand-back.
 * prepare() stores the English first, because lookUp() takes its search key from there and not as
 * an argument. It then runs one look-up for the pronunciation and one for the dialogue. Each puts
 * its stored path into its own hand-back field, where the play buttons read it later, and reports
 * whether the file exists.
 */
#include "translation/TranslationAudio.h"

#include "dictionary/DataEnvironment.h"
#include "translation/TranslationHandBack.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

namespace orv::translation {

TranslationAudio::TranslationAudio(DataEnvironment& data, QString programFolder, TranslationHandBack& state)
    : data_(data), programFolder_(std::move(programFolder)), state_(state) {}

std::optional<Lang> TranslationAudio::languageOf(const QString& langindicator) {
    for (Lang l : {Lang::Yoruba, Lang::Ibo, Lang::Hausa})
        if (language(l).name == langindicator) return l;
    return std::nullopt;
}

bool TranslationAudio::lookUp(Lang lang, MediaKind kind) {
    const LanguageInfo& l = language(lang);
    // languageOf() serves as the test for a supported language: MyLang is not in its list, so it
    // is refused here, before any path in the hand-back changes.
    if (!languageOf(l.name) || kind == MediaKind::Multimedia)
        throw AppError(err::Unspecified, QStringLiteral("TranslationAudio"),
                       QStringLiteral("The translation windows have no %1 recordings.").arg(l.name));
    const bool dialogue = kind == MediaKind::Dialogue;
    const QString column = dialogue ? l.dialogColumn : l.soundColumn;
    QString path;
    {
        auto c = data_.openConnection();
        // A column name cannot be bound as a parameter, so it comes from the language table; the
        // English is bound, so an apostrophe in it needs no escaping.
        db::Statement st = c->prepare(QStringLiteral("SELECT %1 FROM ENGYOR WHERE English = ?").arg(column));
        st.bind(1, state_.Englislangtrans);
        // A missing entry or path is a missing recording, not a reason to
        // end the translation.
        if (st.step()) path = st.text(0);
    }
    if (path.isNull()) path = QStringLiteral("");
    (dialogue ? state_.Langfilepath2 : state_.Langfilepath) = path;
    // An empty path would name the program folder itself, so it counts as missing without a check
    // on disk.
    if (path.isEmpty()) return false;
    return fs::checkFile(fs::PathResolver(programFolder_), path).ok();
}

PromptAudio TranslationAudio::prepare(Lang lang, const QString& english) {
    state_.Englislangtrans = english;
    PromptAudio audio;
    audio.audioAvailable = lookUp(lang, MediaKind::Audio);
    audio.dialogueAvailable = lookUp(lang, MediaKind::Dialogue);
    audio.englishPhrase = english;
    return audio;
}

}  // namespace orv::translation
