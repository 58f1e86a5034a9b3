#include "ReferenceFromEnglish.h"

#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "ReferenceEnglishCandidates.h"
#include "translation/FromEnglishWording.h"
#include "translation/IndexedSentence.h"
#include "translation/PhraseText.h"
#include "translation/PunctuationMarkerWords.h"
#include "translation/PunctuationTokens.h"
#include "translation/TranslationAudio.h"

namespace orv::translation::reference {

namespace {

const QString kChoiceTitle = QStringLiteral("Translated Word/Phrase");

// Thrown where a run stops because the user asked to end.
struct RunEnded {};

QStringView trimmed(QStringView text) {
    while (text.startsWith(u' ')) text = text.mid(1);
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

// The words of a text between blanks.
QSet<QString> wordsOf(QStringView text) {
    QSet<QString> out;
    for (const QStringView w : text.split(u' ', Qt::SkipEmptyParts)) out.insert(w.toString());
    return out;
}

}  // namespace

// What one run keeps while it lasts.
struct FromEnglishTranslation::Run {
    Run(Lang t, Method m) : target(t), method(m), lang(language(t)), wording(fromEnglishWording(t)) {}

    bool interactive() const { return method == Method::Interactive; }
    bool myLang() const { return target == Lang::MyLang; }

    // True when `word` is the English of an entry.
    bool isEntry(const QString& word) {
        entryLookup->reset();
        entryLookup->bind(1, word);
        const bool found = entryLookup->step() && !entryLookup->text(0).isEmpty();
        entryLookup->reset();
        return found;
    }

    Lang target;
    Method method;
    const LanguageInfo& lang;
    const FromEnglishWording& wording;
    QString rawInput;   // the field's text as read
    QString workText;   // the sentence in which phrases are replaced
    QString endWord;    // the end-marker text
    QStringList words;  // the encoded sentence's words, end word excluded
    std::shared_ptr<db::Connection> connection;
    std::optional<db::Statement> entryLookup;
    std::unique_ptr<EnglishCandidates> candidates;
};

FromEnglishTranslation::FromEnglishTranslation(DataEnvironment& data, TranslationPrompts& prompts, Ui& ui,
                                               BusyCounter& busy, TranslationAudio& audio, GoOn goOn)
    : data_(data), prompts_(prompts), ui_(ui), busy_(busy), audio_(audio), goOn_(std::move(goOn)) {}

FromEnglishTranslation::~FromEnglishTranslation() = default;

bool FromEnglishTranslation::isExemptWord(QStringView word) {
    return PunctuationTokens::isNonWordToken(word) || PunctuationMarkerWords::isMarkerWord(word);
}

std::optional<QString> FromEnglishTranslation::translate(Lang target, Method method, const QString& input) {
    Run r(target, method);
    std::optional<BusyScope> busy;
    try {
        r.rawInput = input;
        QString encoded = PunctuationTokens::walkPass(input);
        busy.emplace(busy_);
        encoded = vb::Trim(encoded);
        if (encoded.isEmpty()) {
            const QString& word = r.interactive() ? r.wording.emptyInteractive : r.wording.emptyAutomatic;
            ui_.MsgBox(QStringLiteral("Enter a Word/Sentence/Phrase to Convert to ") + word, mb::OKOnly, {});
            return std::nullopt;
        }
        r.endWord = kSentenceEndMarker.toString();
        return run(r, vb::Trim(encoded + u' ' + r.endWord));
    } catch (const RunEnded&) {
        // Asked to end: nothing is written and nothing is said.
    } catch (const AppError& e) {
        report(r, e.number(), e.description());
    } catch (const std::exception& e) {
        report(r, err::Unspecified, QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

QString FromEnglishTranslation::run(Run& r, const QString& encoded) {
    r.connection = data_.openConnection();
    r.entryLookup.emplace(r.connection->prepare(QStringLiteral("SELECT English FROM ENGYOR WHERE English = ?")));
    tagWords(r, encoded);
    r.candidates = std::make_unique<EnglishCandidates>(*r.connection, r.lang.textColumn, !r.myLang(), r.words);

    // The sentence with its apostrophes, lower case, between blanks.
    const QString working = vb::Trim(vb::LCase(PunctuationTokens::workingPass(r.rawInput)));
    r.workText = u' ' + vb::LCase(working + u' ' + r.endWord) + u' ';

    if (!r.interactive())
        replaceAutomatically(r);
    else if (r.myLang())
        replaceMyLangInteractively(r);
    else
        replaceInteractively(r);
    if (!r.myLang()) {
        // Automatic runs look their words up in one go; interactive ones
        // wait for the user between words.
        std::optional<db::ReadTransaction> snapshot;
        if (!r.interactive()) snapshot.emplace(*r.connection);
        markWords(r);
    }

    return PunctuationTokens::decode(vb::LCase(vb::Trim(r.workText)));
}

std::optional<QString> FromEnglishTranslation::withoutEndWord(QStringView shown) {
    // Only the end word goes: four full stops of a translation stay.
    const qsizetype end = shown.lastIndexOf(kSentenceEndWord);
    if (end < 0) return std::nullopt;
    QString out = shown.toString();
    out.remove(end, kSentenceEndWord.size());
    return out;
}

void FromEnglishTranslation::goOn() {
    if (goOn_ && !goOn_()) throw RunEnded{};
}

void FromEnglishTranslation::tagWords(Run& r, const QString& encoded) {
    QStringView rest = trimmed(encoded);
    while (!rest.isEmpty()) {
        goOn();
        const qsizetype blank = rest.indexOf(u' ');
        if (blank < 0) {
            r.endWord = rest.toString();
            break;
        }
        const QString word = rest.left(blank).toString();
        r.words << word;
        if (r.interactive() && r.myLang() && !isExemptWord(word) && !r.isEntry(word))
            inform(QStringLiteral("Word :  ") + word + QStringLiteral("  : Not Found in Database"));
        rest = trimmed(rest.mid(blank + 1));
    }
}

void FromEnglishTranslation::replaceAutomatically(Run& r) {
    while (auto c = r.candidates->next(r.workText)) {
        goOn();
        QString with;
        if (c->translation.isEmpty())
            with = noTranslationMark(c->english);
        else if (!c->translation.contains(u'<'))
            with = vb::UCase(u' ' + c->translation + u' ');
        else
            with = vb::UCase(firstTranslationChoice(c->translation));
        r.workText = replaceOccurrences(r.workText, c->english, with);
        r.candidates->replacedBy(with);
    }
    if (!r.myLang()) r.workText = vb::LCase(vb::Trim(collapseBlankPairs(r.workText)));
}

void FromEnglishTranslation::replaceInteractively(Run& r) {
    const FromEnglishWording& w = r.wording;
    while (auto c = r.candidates->next(r.workText)) {
        goOn();
        const QString& e = c->english;
        const QString& d = c->description;
        const QString& x = c->translation;
        if (x.isEmpty()) {
            r.workText = replaceOccurrences(r.workText, e, noTranslationMark(e));
            inform(w.noTranslationBefore + e + w.noTranslationAfter + x);
            continue;
        }
        const QString padded = u' ' + x + u' ';
        const qsizetype alternatives = x.count(u'<');
        QString chosen;
        if (alternatives == 0) {
            // Shown without looking the recordings up: the boxes keep what
            // the last look-up left.
            inform(QStringLiteral("ENGLISH LANGUAGE :  ") + e + w.plainDescription + d + w.plainTranslatedTo + x);
            chosen = padded;
        } else if (alternatives == 1) {
            {
                BusyPause pause(busy_);
                prompts_.info(QStringLiteral("ENGLISH LANGUAGE:       ") + e +
                                  QStringLiteral("      :WITH DESCRIPTION OF:      ") + d + w.translatedToLabel + x +
                                  u' ',
                              audio_.prepare(r.target, e));
            }
            chosen = singleAlternative(x, padded);
        } else {
            chosen = chooseAlternative(r, *c, padded);
        }
        r.workText = collapseBlankPairs(replaceOccurrences(r.workText, e, u' ' + vb::UCase(chosen)));
    }
    r.workText = PunctuationTokens::decode(vb::LCase(vb::Trim(r.workText)));
}

QString FromEnglishTranslation::singleAlternative(const QString& translation, const QString& padded) {
    const qsizetype open = translation.indexOf(u'<');
    // No prefix to read: the translation is taken whole.
    if (translation.indexOf(u'>', open + 1) < 0) return padded;
    if (const auto number = firstPrefixNumber(translation)) {
        if (auto alternative = alternativeFor(padded, *number)) return *alternative;
    } else {
        ui_.MsgBox(QStringLiteral("Please enter numeric value from displayed prefixes to tralstaed data "), mb::OKOnly,
                   {});
    }
    // The one alternative is taken as it stands after its prefix, instead of
    // asking about it again without end.
    const qsizetype start = padded.indexOf(u'>', padded.indexOf(u'<')) + 1;
    const qsizetype end = padded.indexOf(QStringLiteral(" <"), start);
    return end < 0 ? padded.mid(start) : padded.mid(start, end - start + 1);
}

QString FromEnglishTranslation::chooseAlternative(const Run& r, const EnglishCandidate& c, const QString& padded) {
    const FromEnglishWording& w = r.wording;
    const QString message = QStringLiteral(
                                "SELECT PREFERRED CHOICE BY ENTERING THE NUMBER BETWEEN the < > IN PROMPT FOR "
                                "ENGLISH_WORDS/PHRASE:    ") +
                            c.english + QStringLiteral("      :WITH DESCRIPTION OF:      ") + c.description +
                            w.translatedToLabel + c.translation + u' ';
    for (;;) {
        std::optional<QString> choice;
        {
            BusyPause pause(busy_);
            choice = prompts_.choice(message, audio_.prepare(r.target, c.english));
        }
        // Closed without a choice: every alternative stays, as for 0.
        if (!choice) return padded;
        const auto number = vb::ParseNumber(*choice);
        if (!number) {
            ui_.MsgBox(w.notANumber, mb::OKOnly, kChoiceTitle);
            continue;
        }
        if (auto alternative = alternativeFor(padded, *number)) return *alternative;
        ui_.MsgBox(w.noSuchPrefix, mb::OKOnly, {});
    }
}

void FromEnglishTranslation::replaceMyLangInteractively(Run& r) {
    const FromEnglishWording& w = r.wording;
    while (auto c = r.candidates->next(r.workText)) {
        goOn();
        const QString& e = c->english;
        const QString& x = c->translation;
        const QString padded = u' ' + x + u' ';
        QString with;
        if (x.isEmpty()) {
            with = noTranslationMark(e);
            r.workText = replaceOccurrences(r.workText, e, with);
            inform(w.noTranslationBefore + e + w.noTranslationAfter + x);
        } else if (!x.contains(u'<')) {
            inform(QStringLiteral("ENGLISH LANGUAGE   ") + e + QStringLiteral("   WITH DESCRIPTION OF   ") +
                   c->description + QStringLiteral("   TRANSLATED TO   (") + x + u')');
            with = vb::UCase(padded);
            r.workText = replaceOccurrences(r.workText, e, with);
        } else {
            with = vb::UCase(withBlanks(myLangNumberChoice(r, *c, padded)));
            r.workText = replaceOccurrences(r.workText, e, with);
        }
        r.candidates->replacedBy(with);
    }
}

QString FromEnglishTranslation::myLangNumberChoice(const Run& r, const EnglishCandidate& c, const QString& padded) {
    const QString prompt = QStringLiteral("ENGLISH LANGUAGE   ") + c.english +
                           QStringLiteral("   WITH DESCRIPTION OF   ") + c.description +
                           QStringLiteral("   TRANSLATED TO   ") + c.translation + u' ';
    const QString title = QStringLiteral("Select the number assigned before the appropriate Mylang Description");
    for (;;) {
        const QString answer = ui_.InputBox(prompt, title, QStringLiteral("0"));
        // Cancel (or an emptied box) chooses nothing, like 0, instead of
        // keeping the user in the question.
        const auto number = answer.isEmpty() ? std::optional<double>(0) : vb::ParseNumber(answer);
        if (!number) {
            ui_.MsgBox(r.wording.notANumber, mb::OKOnly, kChoiceTitle);
            continue;
        }
        if (*number == 0) {
            ui_.MsgBox(QStringLiteral(
                           "No preferred choice selected, therefore ALL Translated Mylang Choices will be selected"),
                       mb::OKOnly, kChoiceTitle);
            return padded;
        }
        if (auto alternative = alternativeFor(padded, *number)) return *alternative;
        ui_.MsgBox(r.wording.noSuchPrefix, mb::OKOnly, {});
    }
}

// One visit per word of the sentence as the replacement left it, in order
// (the last word, the end word, is not visited), each marking every place
// of its word at once. The sentence and the input are held as indexed words,
// so that a visit costs what its word costs, not what the sentence does;
// the marks, the announcements and their order are those of rewriting the
// whole text at every word.
void FromEnglishTranslation::markWords(Run& r) {
    IndexedSentence work(r.workText);
    // The input as typed, and in lower case: the first visit looks for its
    // word in the former, every later look in the latter.
    const QSet<QString> typed = wordsOf(r.rawInput);
    const QSet<QString> typedLower = wordsOf(vb::LCase(r.rawInput));
    bool lowered = false;
    QHash<QString, bool> entries;  // automatic runs: each word looked up once
    const auto isEntry = [&](const QString& word) {
        if (r.interactive()) return r.isEntry(word);
        const auto known = entries.constFind(word);
        if (known != entries.cend()) return *known;
        return *entries.insert(word, r.isEntry(word));
    };
    QStringView walk(r.workText);
    while (!walk.isEmpty()) {
        const qsizetype blank = walk.indexOf(u' ');
        // The last word is the end word (in an interactive run perhaps with
        // a restored sign joined to it); it is neither looked up nor marked.
        if (blank < 0) break;
        goOn();
        QString word = walk.left(blank).toString();
        const bool markerWord = PunctuationMarkerWords::isMarkerWord(word);
        if (!markerWord && !PunctuationTokens::isNonWordToken(word)) {
            const bool bracket = word == u")*" || word == u"(";
            const QSet<QString>& input = lowered ? typedLower : typed;
            // Only a typed word (or a bracket of a mark) can be marked
            // here, so only such a word is looked up.
            if ((bracket || input.contains(word)) && !isEntry(word)) {
                if (bracket) word = QStringLiteral("NO_IGBO_DATA");
                const QString lower = vb::LCase(word);
                if (input.contains(word) && work.holds(lower)) {
                    if (r.interactive()) {
                        PromptAudio none;
                        none.audioAvailable = false;
                        none.dialogueAvailable = false;
                        inform(QStringLiteral("WORD :     ") + word +
                                   QStringLiteral("     : NOT FOUND IN THIS ENGLISH Database.  This word is now "
                                                  "prefixed with * in Translated Data to alert you.  Note: this may "
                                                  "indicate name of a place or person."),
                               none);
                    }
                    work.rewrite(lower, u'*' + lower);
                }
            }
        }
        walk = trimmed(walk.mid(blank));
        lowered = true;
        const QString lower = vb::LCase(word);
        if (!markerWord && work.holds(lower) && typedLower.contains(lower)) {
            if (r.interactive()) inform(QStringLiteral("WORD :     ") + word + r.wording.untranslatedWord);
            work.rewrite(lower, QStringLiteral("**") + lower);
        }
    }
    r.workText = work.text();
}

void FromEnglishTranslation::inform(const QString& message, const PromptAudio& audio) {
    BusyPause pause(busy_);
    prompts_.info(message, audio);
}

void FromEnglishTranslation::report(const Run& r, long number, const QString& description) {
    if (number == err::AuthFailed && !r.interactive() && !r.myLang()) {
        ui_.MsgBox(
            QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application and run "
                           "Language Tranlation Process again"),
            mb::Exclamation, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"));
        return;
    }
    ui_.MsgBox(description, mb::Exclamation, QStringLiteral("Error"));
}

}  // namespace orv::translation::reference
