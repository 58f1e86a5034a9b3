#pragma once

// The from-English engine as it stood before its working text became a
// chain of indexed words, kept unchanged (but for its namespace) so that the
// differential tests can hold the engine against it on long texts.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

#include "dictionary/Languages.h"
#include "dictionary/TranslationPrompts.h"
#include "translation/IntoEnglishEngine.h"

namespace orv {

class BusyCounter;
class DataEnvironment;
class Ui;

namespace translation {

class TranslationAudio;

namespace reference {

struct EnglishCandidate;

// Translating an English sentence into Yoruba, Igbo, Hausa or MyLang over
// the entry table: the sentence's punctuation is set apart as marker
// tokens, the entries that may stand for its words and phrases are found,
// the phrases are replaced longest first (automatically by their first
// alternative, or interactively with the user following each phrase and
// choosing among numbered alternatives), and in Yoruba, Igbo and Hausa the
// words missing from the dictionary get "*" and the words left English get
// "**".
//
// Phrases and words are matched as literal text between blanks, with case;
// no typed or stored text changes what a statement or a match does.
class FromEnglishTranslation {
public:
    // Asked between steps of a run whether to go on; false ends the run at
    // once, without its output and without a message (the user asked the
    // program to end). The window's answer also lets its events through.
    using GoOn = std::function<bool()>;

    // `busy` is the main window's busy counter; the prompts show the
    // information and choice windows; `ui` asks the message and input boxes;
    // `audio` looks up the recordings of a phrase shown interactively.
    FromEnglishTranslation(DataEnvironment& data, TranslationPrompts& prompts, Ui& ui, BusyCounter& busy,
                           TranslationAudio& audio, GoOn goOn = {});
    ~FromEnglishTranslation();

    // One run over `input`, the translation field's text as the run reads
    // it. Returns the output when the run writes one (not after an empty
    // input, a failure or a request to end): the decoded sentence with its
    // end word, which `Text2` shows first. Every failure is reported to the
    // user here and never reaches the caller; the busy counter ends where
    // it started.
    std::optional<QString> translate(Lang target, Method method, const QString& input);

    // What `Text2` shows next when `shown`, its text after the first
    // write, holds the end word: the same without it. Nothing when it
    // holds none.
    static std::optional<QString> withoutEndWord(QStringView shown);

    // Punctuation_Marker_Words and Non_Word_Tokens: words that are never
    // marked or reported as missing.
    static bool isExemptWord(QStringView word);

private:
    struct Run;

    QString run(Run& r, const QString& encoded);
    void tagWords(Run& r, const QString& encoded);
    void replaceAutomatically(Run& r);
    void replaceInteractively(Run& r);
    void replaceMyLangInteractively(Run& r);
    QString singleAlternative(const QString& translation, const QString& padded);
    QString chooseAlternative(const Run& r, const EnglishCandidate& c, const QString& padded);
    QString myLangNumberChoice(const Run& r, const EnglishCandidate& c, const QString& padded);
    void markWords(Run& r);
    void goOn();
    void inform(const QString& message, const PromptAudio& audio = {});
    void report(const Run& r, long number, const QString& description);

    DataEnvironment& data_;
    TranslationPrompts& prompts_;
    Ui& ui_;
    BusyCounter& busy_;
    TranslationAudio& audio_;
    GoOn goOn_;
};

}  // namespace reference
}  // namespace translation
}  // namespace orv
