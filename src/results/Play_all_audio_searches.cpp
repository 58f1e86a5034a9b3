/*
 * Runs the audio search for one language over the entries matched by the main window's search box,
 * then closes the window. The four button handlers differ only in the language they pass to
 * languageSearch, which checks the text, fills in the search description and hands it to the loop.
 * The window serves for a single search: it is unloaded after a refused text as well as after a
 * finished run.
 */
#include "results/Play_all_audio_searches.h"

#include "dictionary/AppContext.h"
#include "media/EntryMedia.h"
#include "entryview/AudioSearchText.h"
#include "entryview/ResultMedia.h"

namespace orv {

// ---- the audio search window ------------------------------------------------------

const QString Play_all_audio_searches::kCaption = QStringLiteral("Find and Play Audio");

Play_all_audio_searches::Play_all_audio_searches() : Play_all_audio_searches(entryview::ResultContext::fromRun()) {}

Play_all_audio_searches::Play_all_audio_searches(const entryview::ResultContext& ctx)
    : AudioWindowBase(busyOf<Play_all_audio_searches>(), kCaption, QStringLiteral("Play_all_audio_searches"), ctx) {
    // Only the four language buttons lie in the window's own area.
    resize(240, 90);
}

void Play_all_audio_searches::languageSearch(Lang lang) {
    BusyScope busy(this->busy());
    // The search box gets back what the user typed, whatever ends the search.
    const QString kept = entryview::mainSearchBoxText();
    const entryview::TypedAudioSearch typed = entryview::checkTypedAudioSearch(kept);
    if (!typed.refusal.isEmpty()) {
        ui().MsgBox(typed.refusal, typed.refusalStyle, typed.refusalTitle);
    } else {
        // While the search runs, the box shows the pattern in use, so "come%" appears as "come*".
        // A text without "%" is left alone, and its added stars are not shown.
        if (kept.contains(u'%')) entryview::setMainSearchBoxText(typed.pattern);
        media::AudioSearch loop;
        loop.findColumn = QStringLiteral("English");
        loop.pattern = typed.pattern;
        loop.soundColumn = language(lang).soundColumn;
        loop.endQuestion = entryview::kEndQuestion;
        loop.endTitle = entryview::kEndTitle;
        loop.playQuestion = QStringLiteral("Play/Repeat Audio Play?");
        loop.playTitle = QStringLiteral("Play Pronunciation/Dialogue Audio");
        // The recorder is given the stored path, not the resolved one, which is why the first
        // parameter has no name.
        loop.play = [](const QString&, const QString& stored) { Sound_Recorder_Launch(stored); };
        loop.lookAgainAfterPlay = false;
        loop.errorMessage = entryview::kLoopError;
        loop.errorTitle = entryview::kLoopErrorTitle;
        media::AudioSearchLoop(context().loopContext()).run(loop);
    }
    entryview::setMainSearchBoxText(kept);
    // Released by hand, ahead of the scope's end, so that the window no longer counts as busy when
    // it is unloaded.
    busy.release();
    form<Play_all_audio_searches>().unload();
}

void Play_all_audio_searches::Option5_Click() { languageSearch(Lang::Yoruba); }
void Play_all_audio_searches::Option6_Click() { languageSearch(Lang::Ibo); }
void Play_all_audio_searches::Option7_Click() { languageSearch(Lang::Hausa); }
void Play_all_audio_searches::Option8_Click() { languageSearch(Lang::MyLang); }

}  // namespace orv
