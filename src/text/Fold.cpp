#include "text/Fold.h"

#include <array>

namespace orv::text {

namespace {

// The letters the tables know, each with its plain letter.
constexpr FoldStep aGrave{u"\u00E0", u'a'};
constexpr FoldStep aAcute{u"\u00E1", u'a'};
constexpr FoldStep aTilde{u"\u00E3", u'a'};
constexpr FoldStep aDotBelow{u"\u1EA1", u'a'};
constexpr FoldStep eAcute{u"\u00E9", u'e'};
constexpr FoldStep eGrave{u"\u00E8", u'e'};
constexpr FoldStep eTilde{u"\u1EBD", u'e'};
constexpr FoldStep eOgonek{u"\u0119", u'e'};
constexpr FoldStep eCircumflex{u"\u00EA", u'e'};
constexpr FoldStep iAcute{u"\u00ED", u'i'};
constexpr FoldStep iGrave{u"\u00EC", u'i'};
constexpr FoldStep nTilde{u"\u00F1", u'n'};
constexpr FoldStep nAcute{u"\u0144", u'n'};
constexpr FoldStep oGrave{u"\u00F2", u'o'};
constexpr FoldStep oAcute{u"\u00F3", u'o'};
constexpr FoldStep oTilde{u"\u00F5", u'o'};
constexpr FoldStep oDotBelow{u"\u1ECD", u'o'};
constexpr FoldStep uAcute{u"\u00FA", u'u'};
constexpr FoldStep uGrave{u"\u00F9", u'u'};
constexpr FoldStep uDotBelow{u"\u1EE5", u'u'};
constexpr FoldStep yAcute{u"\u00FD", u'y'};
constexpr FoldStep yTilde{u"\u1EF9", u'y'};
constexpr FoldStep oDotBelowAcute{u"\u1ECD\u0301", u'o'};  // o with dot below + combining acute
constexpr FoldStep oDotBelowGrave{u"\u1ECD\u0300", u'o'};  // o with dot below + combining grave
constexpr FoldStep eDotBelowGrave{u"\u1EB9\u0300", u'e'};  // e with dot below + combining grave
constexpr FoldStep eDotBelowAcute{u"\u1EB9\u0301", u'e'};  // e with dot below + combining acute
constexpr FoldStep bHook{u"\u0253", u'b'};
constexpr FoldStep dHook{u"\u0257", u'd'};
constexpr FoldStep iDotBelow{u"\u1ECB", u'i'};
constexpr FoldStep kHook{u"\u0199", u'k'};
constexpr FoldStep sDotBelow{u"\u1E63", u's'};
constexpr FoldStep eDotBelow{u"\u1EB9", u'e'};
constexpr FoldStep nDotAbove{u"\u1E45", u'n'};

// The tables, written out in their running order. Steps that can no longer
// match (a tone pair of o with dot below after the bare letter has gone) are
// kept: the tables are the data the stored keys were made with.
//
// The main and the two Yoruba tables end with the letters today's Yoruba and
// Igbo texts are written with (e and s with dot below, n with dot above),
// after every older step, so that a text without them folds exactly as it
// always did; the removal of the combining marks left over then follows as
// their last step (see foldStripsMarks).

constexpr std::array kMain{
    aGrave,         aAcute,         aTilde,    aDotBelow,               // 1-4
    eAcute,         eGrave,         eTilde,    eOgonek,   eCircumflex,  // 5-9
    iAcute,         iGrave,                                             // 10-11
    nTilde,         nAcute,                                             // 12-13
    oGrave,         oAcute,         oTilde,    oDotBelow,               // 14-17
    uAcute,         uGrave,         uDotBelow,                          // 18-20
    yAcute,         yTilde,                                             // 21-22
    oDotBelowAcute,                                                     // 23 (never matches after 17)
    eDotBelowGrave, eDotBelowAcute,                                     // 24-25
    bHook,          dHook,          iDotBelow, kHook,                   // 26-29
    oDotBelowGrave,                                                     // 30 (never matches after 17)
    eDotBelow,      sDotBelow,      nDotAbove,                          // 31-33
};

constexpr std::array kShort{
    aGrave, aAcute, aTilde, aDotBelow, eAcute, eGrave,    eTilde, eOgonek, eCircumflex, iAcute, iGrave,
    nTilde, nAcute, oGrave, oAcute,    oTilde, oDotBelow, uAcute, uGrave,  uDotBelow,   yAcute, yTilde,
};

constexpr std::array kTranslation{
    oDotBelowGrave, oDotBelowAcute, sDotBelow,             // 1-3: this table's own
    aGrave,         aAcute,         aTilde,    aDotBelow,  // 4-33: the main table
    eAcute,         eGrave,         eTilde,    eOgonek,   eCircumflex,    iAcute,         iGrave,
    nTilde,         nAcute,         oGrave,    oAcute,    oTilde,         oDotBelow,      uAcute,
    uGrave,         uDotBelow,      yAcute,    yTilde,    oDotBelowAcute, eDotBelowGrave, eDotBelowAcute,
    bHook,          dHook,          iDotBelow, kHook,     oDotBelowGrave,
};

constexpr std::array kYorubaKey{
    aGrave,         aAcute,         aTilde,    aDotBelow,               // 1-4
    eAcute,         eGrave,         eTilde,    eOgonek,   eCircumflex,  // 5-9
    iAcute,         iGrave,                                             // 10-11
    nTilde,         nAcute,                                             // 12-13
    oGrave,         oAcute,         oTilde,                             // 14-16
    oDotBelowAcute, oDotBelowGrave, oDotBelow,                          // 17-19: tone pairs before the bare letter
    uAcute,         uGrave,         uDotBelow,                          // 20-22
    yAcute,         yTilde,                                             // 23-24
    eDotBelowGrave, eDotBelowAcute,                                     // 25-26
    bHook,          dHook,          iDotBelow, kHook,                   // 27-30
    oDotBelowGrave,                                                     // 31 (never matches)
    eDotBelow,      sDotBelow,      nDotAbove,                          // 32-34
};

constexpr std::array kYorubaAsc77{
    aGrave,         aAcute,         aTilde,    aDotBelow,               // 1-4
    eAcute,         eGrave,         eTilde,    eOgonek,   eCircumflex,  // 5-9
    iAcute,         iGrave,                                             // 10-11
    nTilde,         nAcute,                                             // 12-13
    oGrave,         oAcute,         oTilde,                             // 14-16
    oDotBelowAcute, oDotBelowGrave, oDotBelow,                          // 17-19
    uAcute,         uGrave,         uDotBelow,                          // 20-22
    yAcute,         yTilde,                                             // 23-24
    oDotBelowAcute,                                                     // 25 (never matches)
    eDotBelowGrave, eDotBelowAcute,                                     // 26-27
    bHook,          dHook,          iDotBelow, kHook,                   // 28-31
    oDotBelowGrave,                                                     // 32 (never matches)
    eDotBelow,      sDotBelow,      nDotAbove,                          // 33-35
};

static_assert(kMain.size() == 33 && kShort.size() == 22 && kTranslation.size() == 33 && kYorubaKey.size() == 34 &&
              kYorubaAsc77.size() == 35);

// Every pattern begins with a letter outside ASCII and every replacement is
// an ASCII letter, so the steps never bring in a letter that was not there
// before. One look at the text therefore tells which steps cannot match: a
// 64-bit sieve over the low bits of its non-ASCII units (zero for a text of
// plain ASCII, which no step changes). A step whose first letter misses the
// sieve is skipped; one that passes still looks for itself.
quint64 sieveBit(char16_t c) { return quint64(1) << (c & 63); }

quint64 nonAsciiSieve(const QString& s) {
    quint64 sieve = 0;
    const QChar* p = s.constData();
    const QChar* const end = p + s.size();
    for (; p != end; ++p)
        if (p->unicode() >= 0x80) sieve |= sieveBit(p->unicode());
    return sieve;
}

}  // namespace

std::span<const FoldStep> foldSteps(FoldTable table) {
    switch (table) {
        case FoldTable::Main:
            return kMain;
        case FoldTable::Short:
            return kShort;
        case FoldTable::Translation:
            return kTranslation;
        case FoldTable::YorubaKey:
            return kYorubaKey;
        case FoldTable::YorubaAsc77:
            return kYorubaAsc77;
    }
    return {};
}

bool foldStripsMarks(FoldTable table) {
    return table == FoldTable::Main || table == FoldTable::YorubaKey || table == FoldTable::YorubaAsc77;
}

bool isNonspacingMark(char32_t c) { return QChar::category(c) == QChar::Mark_NonSpacing; }

void removeNonspacingMarks(QString& text) {
    qsizetype out = 0;
    const qsizetype n = text.size();
    QChar* d = text.data();
    for (qsizetype i = 0; i < n;) {
        qsizetype len = 1;
        char32_t c = d[i].unicode();
        if (d[i].isHighSurrogate() && i + 1 < n && d[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(d[i], d[i + 1]);
            len = 2;
        }
        if (!isNonspacingMark(c))
            for (qsizetype k = 0; k < len; ++k) d[out++] = d[i + k];
        i += len;
    }
    if (out != n) text.truncate(out);
}

bool holdsLateFoldLetters(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) continue;
        if (c == eDotBelow.from.front() || c == sDotBelow.from.front() || c == nDotAbove.from.front()) return true;
        char32_t u = c;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            u = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (isNonspacingMark(u)) return true;
    }
    return false;
}

void foldInPlace(QString& text, FoldTable table) {
    const quint64 sieve = nonAsciiSieve(text);
    if (sieve == 0) return;
    for (const FoldStep& step : foldSteps(table)) {
        if (!(sieve & sieveBit(step.from.front()))) continue;
        const QChar to(step.to);
        if (step.from.size() == 1) {
            const QChar from(step.from.front());
            if (text.contains(from)) text.replace(from, to);
        } else {
            const QStringView from(step.from.data(), qsizetype(step.from.size()));
            if (text.contains(from)) text.replace(from.data(), from.size(), &to, 1);
        }
    }
    if (foldStripsMarks(table)) removeNonspacingMarks(text);
}

QString fold(QStringView text, FoldTable table) {
    QString s = text.toString();
    foldInPlace(s, table);
    return s;
}

void removeApostrophesInPlace(QString& text) {
    if (text.contains(u'\'')) text.remove(u'\'');
}

QString removeApostrophes(QStringView text) {
    QString s = text.toString();
    removeApostrophesInPlace(s);
    return s;
}

}  // namespace orv::text
