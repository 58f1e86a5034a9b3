#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "dictionary/Languages.h"
#include "translation/CandidateSource.h"
#include "translation/KeptConnection.h"

namespace orv {
class BusyCounter;
class TranslationPrompts;
class Ui;
namespace db {
class Connection;
}
}  // namespace orv

// Translating a sentence typed in Yoruba, Igbo, Hausa or the user's own
// language into English over that language's reverse dictionary: every
// phrase the dictionary holds is replaced by an English meaning, longest
// phrase first; the automatic method takes each phrase's first meaning, the
// interactive one reports missing words and lets the user choose among
// numbered meanings. Punctuation travels as marker tokens.
//
// Typed and stored text is matched literally everywhere (bound values,
// escaped patterns, literal replacements), and a phrase is only ever
// replaced where it stands as whole words.
namespace orv::translation {

// What a run reads and writes of the window it runs in.
class TranslationView {
public:
    virtual ~TranslationView() = default;
    virtual QString text1() const = 0;  // the sentence
    virtual void setText1(const QString& text) = 0;
    virtual QString text2() const = 0;  // the English
    // Runs the output field's own change handling before it returns.
    virtual void setText2(const QString& text) = 0;
    virtual QString engcapture() const = 0;  // ENGCAPTURE
    virtual BusyCounter& busy() = 0;         // the window's busy pointer counter
};

enum class Method { Automatic, Interactive };

class IntoEnglishEngine {
public:
    using OpenConnection = std::function<std::shared_ptr<db::Connection>()>;

    // `open` gives a connection to the dictionary; the engine keeps it from
    // run to run while the file stays the same (KeptConnection), so that a
    // user's later sentences find the pages the earlier ones read.
    // `candidates` finds the rows a run works through; by default through
    // the indexes, stretch by stretch of the sentence.
    IntoEnglishEngine(OpenConnection open, TranslationView& view, Ui& ui, TranslationPrompts& prompts,
                      CandidateSourceFactory candidates = {});

    // One run from `lang` (Yoruba, Ibo, Hausa or MyLang) into English. Traps
    // and reports its own errors; the window's busy counter ends where it
    // started and no row is left marked, whichever way the run ends.
    void translate(Lang lang, Method method);
    // Opens the connection of the next run now (KeptConnection::openAhead),
    // for a window to call while the user still has a question to answer
    // before the run: the run then starts on its first look-up.
    void openAhead() { connection_.openAhead(); }

private:
    KeptConnection connection_;
    TranslationView& view_;
    Ui& ui_;
    TranslationPrompts& prompts_;
    CandidateSourceFactory candidates_;
    QSet<QString> marksCleared_;  // file and table whose stale marks are known to be cleared
};

}  // namespace orv::translation
