#include "translation/PunctuationMarkerWords.h"

#include <algorithm>
#include <array>

#include "platform/VbText.h"

namespace orv::translation {

namespace {

struct Rule {
    QStringView sign;
    QStringView word;
};

// Sign to word. "//" before "/", so that a double slash is one word.
constexpr std::array<Rule, 15> kToWords{{
    {u"#", u" ashcharater "},
    {u"@", u" artcharacter "},
    {u"&", u" andcharacter "},
    {u"!", u" exclamcharacter "},
    {u"~", u" wigglecharacter "},
    {u"//", u" dbfowrdcharacter "},
    {u"/", u" onefowrdcharacter "},
    {u":", u" coloncharacter "},
    {u"=", u" equalcharacter "},
    {u".", u" fullstopcharacter "},
    {u";", u" semicolcharacter "},
    {u"?", u" questionmarkchar "},
    {u"*", u" asteriskchar "},
    {u"%", u" percentagechar "},
    {u",", u" commachar "},
}};

// Word back to sign, in the output field's order (at sign before hash, comma
// before asterisk and per-cent sign): the order decides where marker words
// stand next to each other.
constexpr std::array<Rule, 15> kToSigns{{
    {u"@ ", u"artcharacter"},
    {u"# ", u"ashcharater"},
    {u"& ", u"andcharacter"},
    {u"! ", u"exclamcharacter"},
    {u"~ ", u"wigglecharacter"},
    {u"// ", u"dbfowrdcharacter"},
    {u"/ ", u"onefowrdcharacter"},
    {u": ", u"coloncharacter"},
    {u"= ", u"equalcharacter"},
    {u". ", u"fullstopcharacter"},
    {u"; ", u"semicolcharacter"},
    {u"? ", u"questionmarkchar"},
    {u", ", u"commachar"},
    {u"* ", u"asteriskchar"},
    {u"% ", u"percentagechar"},
}};

// One rule over the whole text: each place where its word is followed by a
// blank, with the blanks before the word, becomes its sign and a blank. A
// blank right after another marker word stays with that word, whose own
// rule needs it. Places are taken left to right without overlaps.
QString applyRule(QStringView text, const Rule& rule) {
    const QString find = rule.word.toString() + u' ';
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, from)) {
        qsizetype start = at;
        while (start > from && text[start - 1] == u' ') --start;
        out += text.mid(from, start - from);
        if (start < at && PunctuationMarkerWords::endsWithMarkerWord(out)) out += u' ';
        out += rule.sign;
        from = at + find.size();
    }
    out += text.mid(from);
    return out;
}

// One application of the lowest-numbered rule that matches; false when none does.
bool applyFirstMatchingRule(QString& text) {
    if (text.contains(u"  ")) {
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
        return true;
    }
    for (const Rule& rule : kToSigns) {
        if (!text.contains(rule.word.toString() + u' ')) continue;
        text = applyRule(text, rule);
        return true;
    }
    return false;
}

}  // namespace

QString PunctuationMarkerWords::toWords(QStringView text) {
    QString out = text.toString();
    for (const Rule& r : kToWords)
        if (out.contains(r.sign)) out.replace(r.sign.toString(), r.word.toString());
    return out;
}

PunctuationMarkerWords::Restored PunctuationMarkerWords::toSigns(QStringView text) {
    Restored r{text.toString(), 0};
    while (applyFirstMatchingRule(r.text)) ++r.rewrites;
    return r;
}

bool PunctuationMarkerWords::isMarkerWord(QStringView word) {
    return std::any_of(kToSigns.begin(), kToSigns.end(), [&](const Rule& r) { return r.word == word; });
}

bool PunctuationMarkerWords::endsWithMarkerWord(QStringView text) {
    return std::any_of(kToSigns.begin(), kToSigns.end(), [&](const Rule& r) { return text.endsWith(r.word); });
}

SearchBoxText leaveSearchBox(QStringView text) {
    SearchBoxText r{vb::Trim(text), false};
    if (r.text.startsWith(u'%')) {
        r.refusedPercent = true;
        r.text.remove(0, 1);
    }
    return r;
}

}  // namespace orv::translation
