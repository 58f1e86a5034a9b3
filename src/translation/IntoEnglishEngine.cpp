#include "translation/IntoEnglishEngine.h"

#include <functional>

#include "dictionary/TranslationPrompts.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "reverse/MeaningList.h"
#include "text/Fold.h"
#include "translation/CandidateTagging.h"
#include "translation/PhraseText.h"
#include "translation/PunctuationMarkerWords.h"
#include "translation/PunctuationTokens.h"
#include "translation/StretchCandidates.h"
#include "translation/WalkWords.h"
#include "translation/WholeWords.h"

namespace orv::translation {

namespace {

const QString kEnterSentence = QStringLiteral("Enter a Word/Sentence/Phrase to Convert to English");
const QString kVovuRerez = QStringLiteral(
    "System in VovuRerez Information Data Update Mode, please Re-Start Application and run Language Tranlation "
    "Process again");
const QString kVovuRerezTitle = QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz");
const QString kRefusal =
    QStringLiteral("Please select a number prefix to the matching translated English language of choice");
const QString kRefusalTitle = QStringLiteral("Translated Word/Phrase");
const QString kNoDataTitle = QStringLiteral("Orvanti Teaching Tool");
const QString kSelectionTitle = QStringLiteral("Multiple English Words/Phrase Selection");
const QString kSelect = QStringLiteral("SELECT A NUMBER WITHIN ## TO INDICATE PREFERRED ENGLISH TRANSLATION FOR ");

// What differs between the source languages.
struct Member {
    Lang lang;
    QString earlyWord;  // language word of the prompt asked while the phrase is in the typed text
    QString lateWord;   // and of the one asked for a phrase found only in the working sentence
};

const Member& member(Lang lang) {
    static const Member yoruba{Lang::Yoruba, QStringLiteral("YORUBA_WORDS/PHRASE"),
                               QStringLiteral("Yoruba_WORDS/PHRASE")};
    static const Member ibo{Lang::Ibo, QStringLiteral("ibo_WORDS/PHRASE"), QStringLiteral("ibo_WORDS/PHRASE")};
    static const Member hausa{Lang::Hausa, QStringLiteral("hausa_WORDS/PHRASE"), QStringLiteral("hausa_WORDS/PHRASE")};
    static const Member mylang{Lang::MyLang, QStringLiteral("OTHER_LANG_WORDS/PHRASE"),
                               QStringLiteral("OTHER_LANG_WORDS/PHRASE")};
    return byReverseLanguage(lang, yoruba, ibo, hausa, mylang, err::Unspecified, QStringLiteral("Translation"));
}

// One run: the texts it works on and the services it talks through.
class Run {
public:
    Run(const Member& m, Method method, TranslationView& view, Ui& ui, TranslationPrompts& prompts,
        const CandidateSourceFactory& candidates, QSet<QString>& marksCleared)
        : m_(m),
          lang_(language(m.lang)),
          method_(method),
          view_(view),
          ui_(ui),
          prompts_(prompts),
          candidates_(candidates),
          marksCleared_(marksCleared) {}

    // Returns false when the run failed (and said so).
    bool go(const IntoEnglishEngine::OpenConnection& open);

private:
    bool interactive() const { return method_ == Method::Interactive; }
    bool myLang() const { return m_.lang == Lang::MyLang; }

    void work(const db::Connection& c);
    int reportMissingWords(const QStringList& words, const std::vector<bool>& found);
    void automaticRow(const ReverseRow& row);
    void choiceRow(const ReverseRow& row);
    void myLangRow(const ReverseRow& row);
    // The stored-form pass and the no-accent pass with the meaning `r`;
    // `noData` runs where a row without English is found.
    void replaceByMeaning(const ReverseRow& row, QString r, const std::function<void()>& noData);
    void reportError(const AppError& e);
    void writeOutput();

    // Asks for a meaning in the choice window until a listed number is typed;
    // gives back the piece of `r` it selects, or `r` itself (the first
    // meaning) when the window is closed or no number could be accepted.
    QString chooseInWindow(const QString& prompt, const QString& english, const QString& r);
    // The same through the input box, where the number must also not exceed
    // the row's count of meanings.
    QString chooseInInputBox(const ReverseRow& row, const QString& r);

    void info(const QString& message) {
        BusyPause pause(view_.busy());
        prompts_.info(message);
    }
    void noDataNotice(const ReverseRow& row);
    bool inTypedText(const QString& phrase) const;
    // A row's key standing in, and replaced in, the working sentence; where
    // the user typed apostrophes also at a stretch that is the key once its
    // apostrophes are taken out (keys hold none).
    bool keyStands(const QString& key) const;
    void replaceKey(const QString& key, const QString& padded);
    void retrimWorking();

    const Member& m_;
    const LanguageInfo& lang_;
    Method method_;
    TranslationView& view_;
    Ui& ui_;
    TranslationPrompts& prompts_;
    const CandidateSourceFactory& candidates_;
    QSet<QString>& marksCleared_;
    QString marksChecked_;  // the file and table whose marks this run looked for

    QString typed_;       // T0: the field as the run found it
    QString working_;     // W: the sentence in which phrases are replaced
    QString typedWords_;  // W as built, before any replacement: the typed text as whole words
    // Whether the user typed an apostrophe.
    bool apostrophes_ = false;
    bool marksLeft_ = true;  // until a read of the table shows every row at rest
};

bool Run::go(const IntoEnglishEngine::OpenConnection& open) {
    typed_ = view_.text1();
    BusyScope busy(view_.busy());
    std::shared_ptr<db::Connection> c;
    bool failed = false;
    try {
        c = open();
        work(*c);
    } catch (const AppError& e) {
        failed = true;
        reportError(e);
    }
    // No mark may outlive the run, whichever way it ended; a file this run
    // may only read keeps them, as they change no translation.
    try {
        if (marksLeft_) {
            if (!c) c = open();
            if (!c->readOnly()) CandidateTagging(*c, lang_).reset();
        }
        if (!marksChecked_.isEmpty()) marksCleared_.insert(marksChecked_);
    } catch (const AppError& e) {
        if (!failed) reportError(e);
        failed = true;
    }
    busy.release();
    if (myLang() && !interactive())
        view_.setText1(typed_);
    else
        view_.setText1(view_.engcapture());
    return !failed;
}

void Run::work(const db::Connection& c) {
    const bool keepApostrophes = interactive() && m_.lang == Lang::Ibo;
    const WalkWords walk = walkWords(typed_, !keepApostrophes);
    if (walk.words.isEmpty()) {
        ui_.MsgBox(kEnterSentence, mb::OKOnly);
        return;
    }
    // The information window can change the dictionary while it is open:
    // the candidates are read after the last notice, as the run needs them.
    if (interactive())
        reportMissingWords(walk.words, CandidateTagging(c, lang_).found(walk.words, walk.apostropheKeys));
    // Runs no longer mark rows, so marks are only ever left by another
    // program or an older version: they are looked for once per file and
    // table, through the index of marked rows (a file that could not be
    // brought up to date has none, and is read whole that once).
    marksChecked_ = c.path() + u'|' + lang_.reverseTable;
    marksLeft_ = !marksCleared_.contains(marksChecked_) && reverse::ReverseCandidateReader(c, lang_).marksLeft();
    working_ = u' ' + vb::Trim(vb::LCase(PunctuationTokens::workingPass(typed_))) + kSentenceEndMarker.toString();
    typedWords_ = working_;
    apostrophes_ = typedWords_.contains(u'\'');
    const std::unique_ptr<CandidateSource> candidates = candidates_(c, lang_, walk.taggingWords());
    candidates->start(typedWords_);
    while (const std::optional<ReverseRow> row = candidates->next(working_)) {
        if (!interactive())
            automaticRow(*row);
        else if (myLang())
            myLangRow(*row);
        else
            choiceRow(*row);
    }
    writeOutput();
}

int Run::reportMissingWords(const QStringList& words, const std::vector<bool>& found) {
    int shown = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        if (found[size_t(i)] || PunctuationTokens::isNonWordToken(w) || PunctuationMarkerWords::isMarkerWord(w))
            continue;
        info((myLang() ? QStringLiteral("Word (") : QStringLiteral("Word/Phrase (")) + w +
             QStringLiteral(") Not Found in Database"));
        ++shown;
    }
    return shown;
}

// The first meaning of every row, no questions asked.
void Run::automaticRow(const ReverseRow& row) {
    QString e = u' ' + row.english + u' ';
    if (row.count.value_or(0) > 1) reverse::First_English_Choice(e);
    replaceByMeaning(row, e, {});
}

void Run::replaceByMeaning(const ReverseRow& row, QString r, const std::function<void()>& noData) {
    const bool noEnglish = row.english.isEmpty();
    bool marked = false;
    // A row without English is marked wherever it is found, by its word or
    // by its key, so that the word never silently disappears.
    auto markOrChoose = [&] {
        if (noEnglish && !marked) {
            r = noTranslationMark(r);
            marked = true;
            if (noData) noData();
        } else {
            r = reverse::firstEnglishChoice(vb::UCase(r));
        }
    };
    if (standsIn(working_, row.word)) {
        markOrChoose();
        working_ = replacePadded(working_, row.word, r);
    }
    if (keyStands(row.key)) {
        markOrChoose();
        replaceKey(row.key, r);
    }
}

bool Run::keyStands(const QString& key) const {
    return apostrophes_ ? keyStandsIn(working_, key) : standsIn(working_, key);
}

void Run::replaceKey(const QString& key, const QString& padded) {
    working_ = apostrophes_ ? replaceKeyPadded(working_, key, padded) : replacePadded(working_, key, padded);
}

bool Run::inTypedText(const QString& phrase) const {
    return standsIn(typedWords_, phrase) || standsIn(typedWords_, text::fold(phrase, text::FoldTable::Translation));
}

// After a replacement the sentence is trimmed, as it always was; it gets its
// outer blanks back so that a phrase at either end still stands as a whole
// word for the rows after it.
void Run::retrimWorking() { working_ = u' ' + vb::Trim(working_) + u' '; }

void Run::noDataNotice(const ReverseRow& row) {
    info(QStringLiteral("Word/Phrase:   ") + row.word + QStringLiteral("   HAS NO TRANSLATED DATA   ") + row.english);
}

// One candidate of the Yoruba, Igbo and Hausa interactive runs: a phrase
// typed in the sentence with several meanings is asked for at once; one found
// only in the working sentence (after longer phrases took their words) is
// asked for there; a phrase with one meaning is announced; one without any is
// marked and announced; the no-accent key then takes whatever was settled.
void Run::choiceRow(const ReverseRow& row) {
    const QString& p = row.word;
    const QString& l = row.english;
    QString r = u' ' + l + u' ';
    const bool several = reverse::hashCount(l) > 2;
    const bool typed = inTypedText(p);
    bool marked = false;
    bool chosen = false;
    auto prompt = [&](const QString& word) {
        return kSelect + word + QStringLiteral(":     ") + p +
               QStringLiteral("     OPTIONAL ENGLISH WORDS/PHRASES ARE:     ") + l;
    };
    auto replacePhrase = [&] {
        if (!standsIn(working_, p)) return;
        working_ = replaceWhole(working_, p, r);
        retrimWorking();
    };

    if (several && typed) {
        r = chooseInWindow(prompt(m_.earlyWord), l, r);
        chosen = true;
    } else if (typed || standsIn(working_, p)) {
        if (l.isEmpty()) {
            r = noTranslationMark(r);
            marked = true;
            working_ = replacePadded(working_, p, r);
            noDataNotice(row);
        } else if (several) {
            r = chooseInWindow(prompt(m_.lateWord), l, r);
            chosen = true;
        } else {
            info(QStringLiteral("Word/Phrase:     ") + p +
                 QStringLiteral("     :Found in Database and TRANSLATED as:    ") + r);
            r = reverse::firstEnglishChoice(vb::UCase(r));
            replacePhrase();
        }
    }
    if (chosen) {
        r = vb::Trim(reverse::firstEnglishChoice(vb::UCase(r)));
        replacePhrase();
    }
    if (keyStands(row.key)) {
        if (l.isEmpty() && !marked) {
            r = noTranslationMark(r);
            noDataNotice(row);
        }
        r = reverse::firstEnglishChoice(u' ' + vb::UCase(r) + u' ');
        replaceKey(row.key, r);
    }
}

QString Run::chooseInWindow(const QString& prompt, const QString& english, const QString& r) {
    if (!reverse::hasChoosableMarker(english)) return r;
    for (;;) {
        std::optional<QString> answer;
        {
            BusyPause pause(view_.busy());
            answer = prompts_.choice(prompt);
        }
        if (!answer) return r;
        const QString& c = *answer;
        const auto value = vb::ParseNumber(c);
        if (!value) {
            ui_.MsgBox(kRefusal, mb::OKOnly, kRefusalTitle);
        } else if (!english.contains(u'#' + c + u'#')) {
            ui_.MsgBox(kRefusal, mb::OKOnly);
        } else {
            return *value > 0 ? reverse::chosenPiece(r, c).value_or(r) : r;
        }
    }
}

// One candidate of the interactive run from the user's own language: the
// meaning is asked for in an input box wherever the phrase or its key stands
// in the sentence, and a phrase without English is announced in a message box.
void Run::myLangRow(const ReverseRow& row) {
    QString r = u' ' + row.english + u' ';
    if (row.count.value_or(0) > 1 && (standsIn(working_, row.word) || keyStands(row.key))) r = chooseInInputBox(row, r);
    replaceByMeaning(row, r, [&] {
        ui_.MsgBox(
            QStringLiteral("Word/Phrase:   ") + row.word + QStringLiteral("   HAS NO TRANSLATED DATA   ") + row.english,
            mb::OKOnly, kNoDataTitle);
    });
}

QString Run::chooseInInputBox(const ReverseRow& row, const QString& r) {
    const qint64 count = row.count.value_or(0);
    if (!reverse::hasChoosableMarker(r, count)) return r;
    const QString prompt = kSelect + QStringLiteral("OTHER_LANG_WORDS/PHRASE: ") + row.word +
                           QStringLiteral("     OPTIONAL ENGLISH WORDS/PHRASES ARE:   ") + row.english;
    for (;;) {
        const QString answer = ui_.InputBox(prompt, kSelectionTitle, QStringLiteral("0"));
        // The box cannot tell Cancel from an empty answer; either leaves the
        // question with the first meaning.
        if (answer.isEmpty()) return r;
        const auto value = vb::ParseNumber(answer);
        if (!value) {
            ui_.MsgBox(kRefusal, mb::OKOnly, kRefusalTitle);
        } else if (*value > double(count) || !r.contains(u'#' + answer + u'#')) {
            ui_.MsgBox(kRefusal, mb::OKOnly);
        } else {
            return reverse::chosenPiece(r, answer).value_or(r);
        }
    }
}

void Run::writeOutput() {
    view_.setText2(PunctuationTokens::decode(vb::Trim(vb::LCase(working_))));
    const QString shown = view_.text2();
    if (shown.contains(kSentenceEndWord))
        view_.setText2(QString(shown).replace(kSentenceEndWord.toString(), QString()));
}

void Run::reportError(const AppError& e) {
    if (!interactive() && !myLang() && e.number() == err::AuthFailed)
        ui_.MsgBox(kVovuRerez, mb::OKOnly | mb::Exclamation, kVovuRerezTitle);
    else
        ui_.MsgBox(e.description(), mb::OKOnly | mb::Exclamation, QStringLiteral("Error"));
}

}  // namespace

IntoEnglishEngine::IntoEnglishEngine(OpenConnection open, TranslationView& view, Ui& ui, TranslationPrompts& prompts,
                                     CandidateSourceFactory candidates)
    : connection_(std::move(open)),
      view_(view),
      ui_(ui),
      prompts_(prompts),
      candidates_(candidates ? std::move(candidates) : StretchCandidates::factory()) {}

void IntoEnglishEngine::translate(Lang lang, Method method) {
    const bool done = Run(member(lang), method, view_, ui_, prompts_, candidates_, marksCleared_).go([this] {
        return connection_.get();
    });
    if (!done) connection_.drop();
}

}  // namespace orv::translation
