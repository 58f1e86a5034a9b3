#include "translation/PunctuationMarkerWords.h"

#include <algorithm>
#include <array>

#include "platform/RegExp.h"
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

const std::array<RegExp, 15>& toSignPatterns() {
    static const std::array<RegExp, 15> patterns = [] {
        std::array<RegExp, 15> out;
        for (size_t i = 0; i < kToSigns.size(); ++i)
            out[i] = RegExp(QStringLiteral(" *") + RegExp::escape(kToSigns[i].word) + QStringLiteral(" "));
        return out;
    }();
    return patterns;
}

// One application of the lowest-numbered rule that matches; false when none does.
bool applyFirstMatchingRule(QString& text) {
    if (text.contains(u"  ")) {
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
        return true;
    }
    const auto& patterns = toSignPatterns();
    for (size_t i = 0; i < kToSigns.size(); ++i) {
        if (!text.contains(kToSigns[i].word)) continue;  // cheap pre-check
        if (patterns[i].Test(text)) {
            text = patterns[i].Replace(text, kToSigns[i].sign);
            return true;
        }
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

SearchBoxText leaveSearchBox(QStringView text) {
    SearchBoxText r{vb::Trim(text), false};
    if (r.text.startsWith(u'%')) {
        r.refusedPercent = true;
        r.text.remove(0, 1);
    }
    return r;
}

}  // namespace orv::translation
