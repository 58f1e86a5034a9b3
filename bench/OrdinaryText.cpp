/*
 * Makes English prose from word lists with a small random grammar, and dictionaries that suit such
 * prose. Prose draws sentences from one seeded generator, and proseOf joins them and cuts the
 * result to a word count. proseEntries counts the short phrases in a long stretch of that text and
 * keeps the most frequent. generateProseDictionary puts these after the sample entries, with
 * translations that madeUp derives from a hash of each English word.
 */
#include "OrdinaryText.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <vector>

#include "DictionaryGenerator.h"
#include "app/SampleDictionary.h"

namespace orv::bench {

namespace {

const QStringList kNouns = {
    u"man"_qs,     u"woman"_qs,   u"child"_qs,   u"boy"_qs,     u"girl"_qs,    u"mother"_qs,  u"father"_qs,
    u"brother"_qs, u"sister"_qs,  u"friend"_qs,  u"king"_qs,    u"farmer"_qs,  u"teacher"_qs, u"trader"_qs,
    u"house"_qs,   u"market"_qs,  u"road"_qs,    u"river"_qs,   u"farm"_qs,    u"village"_qs, u"town"_qs,
    u"school"_qs,  u"church"_qs,  u"door"_qs,    u"window"_qs,  u"room"_qs,    u"fire"_qs,    u"water"_qs,
    u"food"_qs,    u"yam"_qs,     u"rice"_qs,    u"bread"_qs,   u"goat"_qs,    u"dog"_qs,     u"cat"_qs,
    u"bird"_qs,    u"horse"_qs,   u"tree"_qs,    u"forest"_qs,  u"hill"_qs,    u"sky"_qs,     u"sun"_qs,
    u"moon"_qs,    u"rain"_qs,    u"wind"_qs,    u"night"_qs,   u"morning"_qs, u"evening"_qs, u"day"_qs,
    u"week"_qs,    u"year"_qs,    u"time"_qs,    u"story"_qs,   u"song"_qs,    u"letter"_qs,  u"book"_qs,
    u"money"_qs,   u"cloth"_qs,   u"basket"_qs,  u"pot"_qs,     u"knife"_qs,   u"drum"_qs,    u"boat"_qs,
    u"bridge"_qs,  u"gate"_qs,    u"field"_qs,   u"well"_qs,    u"shop"_qs,    u"hand"_qs,    u"head"_qs,
    u"eye"_qs,     u"voice"_qs,   u"name"_qs,    u"word"_qs,    u"answer"_qs,  u"question"_qs, u"way"_qs,
    u"place"_qs,   u"people"_qs,  u"family"_qs,  u"neighbour"_qs, u"stranger"_qs, u"chief"_qs, u"doctor"_qs};
const QStringList kAdjectives = {
    u"old"_qs,  u"young"_qs, u"big"_qs,   u"small"_qs, u"long"_qs,   u"short"_qs, u"good"_qs,   u"bad"_qs,
    u"new"_qs,  u"red"_qs,   u"white"_qs, u"black"_qs, u"green"_qs,  u"quiet"_qs, u"loud"_qs,   u"happy"_qs,
    u"sad"_qs,  u"tired"_qs, u"hungry"_qs, u"kind"_qs, u"strong"_qs, u"heavy"_qs, u"empty"_qs,  u"full"_qs,
    u"dark"_qs, u"bright"_qs, u"cold"_qs, u"warm"_qs,  u"dry"_qs,    u"wet"_qs,   u"beautiful"_qs, u"strange"_qs};
const QStringList kVerbs = {
    u"saw"_qs,     u"took"_qs,    u"gave"_qs,    u"found"_qs,   u"left"_qs,    u"brought"_qs, u"carried"_qs,
    u"opened"_qs,  u"closed"_qs,  u"heard"_qs,   u"called"_qs,  u"watched"_qs, u"followed"_qs, u"met"_qs,
    u"bought"_qs,  u"sold"_qs,    u"cooked"_qs,  u"ate"_qs,     u"wanted"_qs,  u"liked"_qs,   u"knew"_qs,
    u"remembered"_qs, u"helped"_qs, u"asked"_qs, u"told"_qs,    u"showed"_qs,  u"kept"_qs,    u"lost"_qs,
    u"built"_qs,   u"cleaned"_qs, u"washed"_qs,  u"painted"_qs, u"visited"_qs, u"reached"_qs, u"crossed"_qs};
const QStringList kPlainVerbs = {u"went"_qs,  u"came"_qs,   u"ran"_qs,   u"walked"_qs, u"slept"_qs, u"laughed"_qs,
                                 u"waited"_qs, u"sang"_qs,  u"danced"_qs, u"worked"_qs, u"cried"_qs, u"sat"_qs,
                                 u"stood"_qs, u"returned"_qs, u"arrived"_qs, u"stayed"_qs};
// Repeats act as weights, since pick() chooses evenly by position: "the" fills 3 of the 12 places
// and "a" 2 of them.
const QStringList kDeterminers = {u"the"_qs,  u"the"_qs, u"the"_qs, u"a"_qs,     u"a"_qs,     u"his"_qs,
                                  u"her"_qs,  u"their"_qs, u"our"_qs, u"this"_qs, u"that"_qs, u"every"_qs};
const QStringList kPronouns = {u"he"_qs, u"she"_qs, u"they"_qs, u"we"_qs, u"i"_qs, u"you"_qs, u"it"_qs};
const QStringList kPrepositions = {u"to"_qs,   u"from"_qs,   u"in"_qs,     u"on"_qs,      u"by"_qs,
                                   u"near"_qs, u"across"_qs, u"under"_qs,  u"behind"_qs,  u"with"_qs,
                                   u"into"_qs, u"through"_qs, u"after"_qs, u"before"_qs, u"towards"_qs};
const QStringList kAdverbs = {u"slowly"_qs, u"quickly"_qs, u"again"_qs, u"at last"_qs, u"very early"_qs,
                              u"once more"_qs, u"soon"_qs, u"quietly"_qs, u"together"_qs, u"then"_qs};
const QStringList kJoins = {u"and"_qs, u"but"_qs, u"so"_qs, u"because"_qs, u"when"_qs, u"while"_qs};
const QStringList kSaid = {u"said"_qs, u"asked"_qs, u"shouted"_qs, u"answered"_qs, u"whispered"_qs};
// Names and words no dictionary holds.
const QStringList kNames = {u"Adewale"_qs, u"Ngozi"_qs,  u"Musa"_qs,    u"Folake"_qs, u"Chidi"_qs,  u"Amina"_qs,
                            u"Tunde"_qs,   u"Zainab"_qs, u"Emeka"_qs,   u"Bisi"_qs,   u"Ibrahim"_qs, u"Kemi"_qs,
                            u"Obinna"_qs,  u"Halima"_qs, u"Segun"_qs,   u"Lagos"_qs,  u"Kano"_qs,   u"Enugu"_qs};
const QStringList kRare = {u"calabash"_qs, u"harmattan"_qs, u"kolanut"_qs,  u"agbada"_qs,   u"okada"_qs,
                           u"plantain"_qs, u"cassava"_qs,   u"groundnut"_qs, u"palmwine"_qs, u"lantern"_qs,
                           u"wheelbarrow"_qs, u"thatch"_qs, u"mortar"_qs,    u"pestle"_qs,   u"gourd"_qs};

// A sentence is built top down: sentence() calls clause(), which calls subject() and nounPhrase(),
// which pick words. They share the one generator `r_`, so adding or removing a single draw changes
// all the text that follows for the same seed.
class Prose {
public:
    explicit Prose(quint32 seed) : r_(seed) {}

    // One sentence as typed.
    QString sentence() {
        QString s;
        // One draw in twelve picks the form: 0 is quoted speech, 1 adds a remark in brackets, 2
        // ends in a question mark, and 3 to 11 are plain statements.
        const int kind = int(r_.bounded(12));
        if (kind == 0) {
            // Quoted speech.
            s = u'"' + capital(clause()) + QStringLiteral(",\" ") + pick(kSaid) + u' ' + subject() + u'.';
        } else {
            s = capital(clause());
            // One unquoted sentence in three gets a second clause behind a joining word, about
            // half of these with a comma. The comma matters to proseEntries, which ends a phrase
            // there.
            if (r_.bounded(3) == 0) s += (r_.bounded(2) ? QStringLiteral(", ") : QStringLiteral(" ")) + pick(kJoins) + u' ' + clause();
            if (kind == 1) s += QStringLiteral(" (") + clause() + u')';
            s += kind == 2 ? u'?' : u'.';
        }
        return s;
    }

private:
    const QString& pick(const QStringList& l) { return l[int(r_.bounded(l.size()))]; }
    static QString capital(QString s) {
        if (!s.isEmpty()) s[0] = s[0].toUpper();
        return s;
    }
    // About one noun in twenty is a word that proseEntries leaves out, so running text holds words
    // a lookup in its entries does not find.
    QString noun() { return r_.bounded(20) == 0 ? pick(kRare) : pick(kNouns); }
    QString nounPhrase() {
        // Starting at 2 keeps the count plural: bounded(40) gives 0 to 39, so the number runs from
        // 2 to 41.
        if (r_.bounded(14) == 0) return QString::number(2 + r_.bounded(40)) + u' ' + noun() + u's';
        QString s = pick(kDeterminers);
        if (r_.bounded(3) == 0) s += u' ' + pick(kAdjectives);
        return s + u' ' + noun();
    }
    QString subject() {
        // Of eight equal draws, 0 gives a name, 1 and 2 a pronoun, and 3 to 7 a noun phrase.
        const int k = int(r_.bounded(8));
        if (k == 0) return pick(kNames);
        if (k < 3) return pick(kPronouns);
        return nounPhrase();
    }
    QString clause() {
        QString s = subject() + u' ';
        // A third of the clauses take a verb that needs no object; the others take an object,
        // which is a name one time in nine and a noun phrase otherwise.
        if (r_.bounded(3) == 0) {
            s += pick(kPlainVerbs);
        } else {
            s += pick(kVerbs) + u' ' + (r_.bounded(9) == 0 ? pick(kNames) : nounPhrase());
        }
        if (r_.bounded(2) == 0) s += u' ' + pick(kPrepositions) + u' ' + nounPhrase();
        if (r_.bounded(5) == 0) s += u' ' + pick(kAdverbs);
        // The year lies between 1900 and 2019, as bounded(120) stops at 119.
        if (r_.bounded(25) == 0) s += QStringLiteral(" in ") + QString::number(1900 + r_.bounded(120));
        return s;
    }

    QRandomGenerator r_;
};

// Words are what stands between spaces, so punctuation stays on its word and "at last" counts as
// two. Whole sentences are added until there are at least `n` words, then the surplus is cut, so
// the text may stop in mid-sentence.
QString proseOf(int n, quint32 seed) {
    Prose p(seed);
    QStringList words;
    while (words.size() < n) words << p.sentence().split(u' ');
    return words.mid(0, n).join(u' ');
}

const QStringList kSyllables = {u"ba"_qs, u"dé"_qs, u"ko"_qs, u"lọ"_qs, u"mi"_qs, u"ná"_qs, u"ọ̀"_qs,
                                u"ṣe"_qs, u"tí"_qs, u"wá"_qs, u"yo"_qs, u"rí"_qs, u"fẹ́"_qs, u"gbà"_qs,
                                u"jẹ"_qs, u"ilé"_qs, u"ọjà"_qs, u"omi"_qs, u"kpa"_qs, u"nwa"_qs, u"ɗa"_qs};

// Gives each English word two syllables chosen by its hash, so within a run a word has the same
// counterpart wherever it occurs. `language` seeds the hash, which lets the three languages
// differ. With 21 syllables, a hash of 100 picks index 16 (100 % 21) and index 3 (100 / 31),
// giving "ọjàlọ". Prepending turns the word order round.
QString madeUp(const QString& english, quint32 language) {
    QStringList out;
    for (const QString& w : english.split(u' ')) {
        const size_t h = qHash(w, language);
        out.prepend(kSyllables[int(h % kSyllables.size())] + kSyllables[int((h / 31) % kSyllables.size())]);
    }
    return out.join(u' ');
}

// When `i` is a multiple of four the text gets numbered alternatives. The second repeats the first
// with one more syllable at its end, which keeps the two different: for i = 4 that is "mi".
QString translation(const QString& english, quint32 language, int i) {
    const QString t = madeUp(english, language);
    if (i % 4 != 0) return t;
    return QStringLiteral("<1.1> ") + t + QStringLiteral(" <1.2> ") + t + kSyllables[i % kSyllables.size()];
}

}  // namespace

QString ordinaryProse(int n, quint32 seed) { return proseOf(n, seed); }

QStringList proseEntries(int n) {
    QSet<QString> unknown;
    // The names are lowered because the text is lowered before it is searched; the rare words are
    // lower-case already.
    for (const QString& w : kNames) unknown.insert(w.toLower());
    for (const QString& w : kRare) unknown.insert(w);
    // Forty words of prose per wanted entry, but at least 200000: 1000 entries use 200000 words,
    // 10000 use 400000.
    const QString text = proseOf(std::max(40 * n, 200000), 7).toLower();
    QHash<QString, int> count;
    QStringList order;
    // Counts a phrase and remembers in `order` when it was first seen. The list is needed because
    // a QHash has no dependable order of its own.
    const auto note = [&](const QString& s) {
        auto at = count.find(s);
        if (at == count.end()) {
            count.insert(s, 1);
            order << s;
        } else {
            ++*at;
        }
    };
    QString clause;
    for (const QChar ch : text) {
        // Letters, spaces and apostrophes extend the clause. Any other character, such as a comma,
        // a quote or a digit, ends it, so no phrase runs across punctuation or a number.
        if (ch.isLetter() || ch == u' ' || ch == u'\'') {
            clause += ch;
            continue;
        }
        const QStringList w = clause.split(u' ', Qt::SkipEmptyParts);
        clause.clear();
        for (qsizetype a = 0; a < w.size(); ++a) {
            QString s;
            // Takes the one, two and three words starting at `a`. "the old house" yields "the",
            // "the old", "the old house", "old", "old house" and "house".
            for (qsizetype b = a; b < w.size() && b < a + 3; ++b) {
                // Stopping here is enough, because the longer phrases from the same start would
                // hold the unknown word too.
                if (unknown.contains(w[b])) break;
                s += (b > a ? QStringLiteral(" ") : QString()) + w[b];
                note(s);
            }
        }
    }
    // The stable sort leaves phrases of equal count in the order they were first seen, so the cut
    // below picks the same ones each time.
    std::stable_sort(order.begin(), order.end(), [&](const QString& x, const QString& y) { return count[x] > count[y]; });
    // The result is shorter than `n` if the text has fewer distinct phrases.
    return order.mid(0, n);
}

void generateProseDictionary(const QString& folder, int n, const QStringList& sentences) {
    const db::Connection c = newDictionary(folder);
    ensureSeedResources();
    QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
    f.open(QIODevice::ReadOnly);
    QList<SampleEntry> entries = parseSampleDictionary(f.readAll());
    // Holds the English texts already used, starting with the sample's in lower case to match the
    // phrases from proseEntries. A phrase found here is skipped, and so is a sentence given twice.
    QSet<QString> taken;
    for (const SampleEntry& e : entries) taken.insert(e.English.toLower());
    // Made once for the run: a second dictionary of the same size differs
    // only in what it adds.
    static QHash<int, QStringList> made;
    if (!made.contains(n)) made.insert(n, proseEntries(n));
    const QStringList english = made.value(n) + sentences;
    // `i` is the place in the joined list and also counts the skipped texts, so the patterns based
    // on it follow that list and not the row numbers.
    for (int i = 0; i < english.size(); ++i) {
        if (taken.contains(english[i])) continue;
        taken.insert(english[i]);
        SampleEntry e;
        e.English = english[i];
        // Places 1, 51, 101 and so on go without a Yoruba text; Ibo and Hausa are still filled.
        e.Yoruba = i % 50 == 1 ? QString() : translation(english[i], 1, i);
        e.Ibo = translation(english[i], 2, i);
        e.Hausa = translation(english[i], 3, i);
        e.Lession_Category = QStringLiteral("stories");
        e.Cat_order = i % 100 + 1;
        e.English_desc = QStringLiteral("#1# ") + english[i];
        entries << e;
    }
    // Has to come before the update below, which picks stored rows by EngID: 207, 257, 307 and so
    // on.
    insertEntries(c, entries);
    // An empty text is stored as Null above; one in fifty gets an empty
    // Yoruba, which a translation marks as having none.
    c.exec(QStringLiteral("UPDATE ENGYOR SET Yoruba = '' WHERE EngID % 50 = 7 AND EngID > 200"));
}

}  // namespace orv::bench
