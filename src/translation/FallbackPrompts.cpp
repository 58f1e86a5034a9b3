/*
 * Shows notices and questions through the general message and input boxes, ignoring the audio
 * argument.
 */
#include "translation/FallbackPrompts.h"

#include "dictionary/TranslationPrompts.h"
#include "platform/Ui.h"

namespace orv::translation {

namespace {

const QString kCaption = QStringLiteral("Language Translation Information");

class BoxPrompts : public TranslationPrompts {
public:
    void info(const QString& message, const PromptAudio&) override { ui().MsgBox(message, mb::OKOnly, kCaption); }
    std::optional<QString> choice(const QString& message, const PromptAudio&) override {
        const QString typed = ui().InputBox(message, kCaption, QString());
        // Cancelling and an empty answer both come back as no choice.
        if (typed.isEmpty()) return std::nullopt;
        return typed;
    }
};

}  // namespace

TranslationPrompts& fallbackPrompts() {
    // Built on the first call and shared by later ones, so the reference stays valid.
    static BoxPrompts prompts;
    return prompts;
}

}  // namespace orv::translation
