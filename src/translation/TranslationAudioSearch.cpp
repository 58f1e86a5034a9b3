/*
 * Checks what the user typed, describes the search for one language and hands that description to
 * the shared loop, which walks the entries. Refused text ends the run with a message before the
 * box is touched. The languages differ mainly in the recording step: Yoruba starts the recorder
 * itself after EntrySound::speak(), the others leave that to speak(). The loop calls these steps
 * back while run() is still active, so they may use this object's members.
 */
#include "translation/TranslationAudioSearch.h"

#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "entryview/AudioSearchText.h"

namespace orv::translation {

namespace {

const QString kPlainRecordQuestion = QStringLiteral("No Audio Data exist, Record Audio?");

}  // namespace

TranslationAudioSearch::TranslationAudioSearch(media::AudioLoopContext context, SearchBox box, EntrySound& sound,
                                               RecorderLaunch launch)
    : ctx_(std::move(context)), box_(std::move(box)), sound_(sound), launch_(std::move(launch)) {}

std::optional<media::LoopEnd> TranslationAudioSearch::run(Lang lang) {
    // The search box gets back what the user typed, whatever ends the search.
    const QString kept = box_.text();
    const entryview::TypedAudioSearch typed = entryview::checkTypedAudioSearch(kept);
    if (!typed.refusal.isEmpty()) {
        ctx_.ui.MsgBox(typed.refusal, typed.refusalStyle, typed.refusalTitle);
        return std::nullopt;
    }
    // While the search runs the box shows the wildcard the find uses.
    if (kept.contains(u'%')) box_.setText(typed.pattern);

    const LanguageInfo& l = language(lang);
    media::AudioSearch loop;
    loop.findColumn = l.textColumn;
    // The find gets the checked pattern, not the raw text; the box is changed to the same pattern
    // only when the text contains "%".
    loop.pattern = typed.pattern;
    loop.requiredColumn = QStringLiteral("English");
    loop.soundColumn = l.soundColumn;
    loop.endQuestion = entryview::kEndQuestion;
    loop.endTitle = entryview::kEndTitle;
    loop.playQuestion = QStringLiteral("Play/Repeat Audio Play?");
    loop.playTitle = QStringLiteral("Play Audio");
    // Only the stored path, the second argument, matters to the recorder.
    loop.play = [this](const QString&, const QString& stored) { launch_(stored); };
    loop.lookAgainAfterPlay = true;
    if (lang == Lang::Yoruba) {
        // The Yoruba search ends at the entry it records, in a large recorder.
        loop.recordQuestion = QStringLiteral(
            "Select Yes to Record Yoruba audio data. Note: use UPDATE button to record/change translated data?");
        loop.recordTitle = QStringLiteral("Data Maintenance");
        // For a missing file speak() only lays down the Yoruba recording, so the recorder is
        // started here. The path is read from the current entry when the step runs, not when the
        // search is set up.
        loop.record = [this, column = l.soundColumn] {
            sound_.speak(Lang::Yoruba);
            launch_(ctx_.entries.text(column));
        };
    } else {
        loop.recordQuestion = kPlainRecordQuestion;
        loop.recordTitle = QStringLiteral("Play Audio");
        // No launch here: for these languages speak() opens the recorder on the new file itself.
        loop.record = [this, lang] { sound_.speak(lang); };
        loop.offerAgainAfterRecord = true;
    }
    // Yoruba and Ibo set no error text, so for them these two fields keep the defaults of
    // AudioSearch.
    if (lang == Lang::Hausa || lang == Lang::MyLang) {
        loop.errorMessage = entryview::kLoopError;
        loop.errorTitle = entryview::kLoopErrorTitle;
    }
    const media::LoopEnd end = media::AudioSearchLoop(ctx_).run(loop);
    box_.setText(kept);
    return end;
}

}  // namespace orv::translation
