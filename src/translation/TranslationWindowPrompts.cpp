#include "translation/TranslationWindowPrompts.h"

#include <QPointer>

#include "dictionary/WindowServices.h"
#include "translation/Language_Translation_Option.h"
#include "translation/Language_Translation_info_only.h"
#include "translation/TranslationHandBack.h"

namespace orv {

namespace {

void tick(TranslationWindow& w, const PromptAudio& a) {
    if (a.audioAvailable) w.setAudioAvailable(*a.audioAvailable);
    if (a.dialogueAvailable) w.setDialogueAvailable(*a.dialogueAvailable);
}

// The availability boxes belong to both windows: ticking them loads a window
// that is not loaded yet, hidden.
void prepare(const PromptAudio& a) {
    if (a.audioAvailable || a.dialogueAvailable) {
        tick(form<Language_Translation_info_only>().ensureLoaded(), a);
        tick(form<Language_Translation_Option>().ensureLoaded(), a);
    }
    if (a.englishPhrase) Language_Translation_info_only::Englishlangtran() = *a.englishPhrase;
}

// Both windows are made over what the prompts were handed.
void handIn(const TranslationWindowRun& run) {
    form<Language_Translation_info_only>().setFactory([run] { return new Language_Translation_info_only(run); });
    form<Language_Translation_Option>().setFactory([run] { return new Language_Translation_Option(run); });
}

// Shows `message` in window class W and returns when the window has closed.
template <typename W>
void showMessage(const TranslationWindowRun& run, const QString& message, const PromptAudio& audio) {
    handIn(run);
    prepare(audio);
    WindowSlot<W>& slot = form<W>();
    W* shared = slot.loaded();
    if (shared && shared->isVisible()) {
        // The shared window is open beneath this call: a second one carries
        // this message and the open one keeps its own.
        QPointer<W> extra = new W(run);
        extra->setAttribute(Qt::WA_DeleteOnClose, true);
        extra->Form_Load();
        extra->setAudioAvailable(shared->audioAvailable());
        extra->setDialogueAvailable(shared->dialogueAvailable());
        tick(*extra, audio);
        extra->Hourglass(false);
        extra->setMessage(message);
        ui().showModal(*extra);
        if (extra) extra->deleteLater();
        return;
    }
    W& w = slot.ensureLoaded();
    // The busy pointer gives way while the user reads, whoever raised it.
    w.Hourglass(false);
    w.setMessage(message);
    slot.showModal();
}

}  // namespace

void TranslationWindowPrompts::info(const QString& message, const PromptAudio& audio) {
    showMessage<Language_Translation_info_only>(run_, message, audio);
}

std::optional<QString> TranslationWindowPrompts::choice(const QString& message, const PromptAudio& audio) {
    TranslationHandBack& v = run_.main;
    TranslationWindowState& s = app().state<TranslationWindowState>();
    // A close must never hand back an earlier choice.
    v.Multi_Choice.clear();
    s.choiceConfirmed = false;
    showMessage<Language_Translation_Option>(run_, message, audio);
    if (!s.choiceConfirmed) return std::nullopt;
    return v.Multi_Choice;
}

void installTranslationPrompts(WindowServices& services, TranslationHandBack& main, PictureHandover& picture) {
    static std::optional<TranslationWindowPrompts> windows;
    windows.emplace(TranslationWindowRun{main, picture, services});
    services.translationPrompts = &*windows;
}

}  // namespace orv
