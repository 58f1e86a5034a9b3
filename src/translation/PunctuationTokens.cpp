#include "translation/PunctuationTokens.h"

#include <algorithm>
#include <array>
#include <vector>

#include "translation/PunctuationMarkerWords.h"

namespace orv::translation {

namespace {

// What an encoder step looks for and writes.
enum class Kind {
    PadOwnToken,  // pads a token the pre-encoding wrote
    SignToToken,  // writes a sign's token
    PadSign,      // pads a sign that is its own token
};

struct EncoderStep {
    QStringView find;  // the sign, or the token of a padding step
    QStringView word;  // what stands between the blanks afterwards
    Kind kind;
};

// The encoder, in the order its steps run. The first four pad the tokens
// Pre_Encode_Punctuation wrote; the apostrophe's token is written by
// nothing, so its step never finds anything.
constexpr std::array<EncoderStep, 30> kEncoder{{
    {u"zzzz999", u"zzzz999", Kind::PadOwnToken},
    {u"YYYYYYY9", u"YYYYYYY9", Kind::PadOwnToken},
    {u"98kjc33", u"98kjc33", Kind::PadOwnToken},
    {u"89wjd776", u"89wjd776", Kind::PadOwnToken},
    {u",", u",", Kind::PadSign},
    {u":", u":", Kind::PadSign},
    {u";", u"99idgf9", Kind::SignToToken},
    {u"!", u"!", Kind::PadSign},
    {u"_", u"_", Kind::PadSign},
    {u"`", u"`", Kind::PadSign},
    {u"~", u"~", Kind::PadSign},
    {u"www", u"www", Kind::PadSign},
    {u"http", u"http", Kind::PadSign},
    {u"|", u"9s87dhj", Kind::SignToToken},
    {u"\\", u"99iu8", Kind::SignToToken},
    {u"/", u"98rhtyfd", Kind::SignToToken},
    {u"#", u"#", Kind::PadSign},
    {u"@", u"@", Kind::PadSign},
    {u"<", u"<<<<<", Kind::SignToToken},
    {u">", u">>>>>", Kind::SignToToken},
    {u"%", u"%", Kind::PadSign},
    {u"[", u"9ut9y9", Kind::SignToToken},
    {u"]", u"7854huf", Kind::SignToToken},
    {u"{", u"56tg4d", Kind::SignToToken},
    {u"}", u"6789fgb", Kind::SignToToken},
    {u"(", u"hye445", Kind::SignToToken},
    {u")", u"gpt68", Kind::SignToToken},
    {u"&", u"4658ghg", Kind::SignToToken},
    {u"+", u"dfrt56", Kind::SignToToken},
    {u"=", u"235fgh", Kind::SignToToken},
}};

struct DecoderEntry {
    QStringView token;  // as the lower-cased text holds it, without the mark
    QStringView sign;
};

// The decoder, token to sign, in order. The order matters: a padded sign's
// entry takes the blanks a later token would have needed.
constexpr std::array<DecoderEntry, 30> kDecoder{{
    {u"yyyyyyy9", u"\""}, {u"98kjc33", u"."}, {u"89wjd776", u"?"}, {u",", u","},      {u"zzzz999", u"'"},
    {u":", u":"},         {u"99idgf9", u";"}, {u"!", u"!"},        {u"`", u"`"},      {u"~", u"~"},
    {u"www", u"www"},     {u"http", u"http"}, {u"<<<<<", u"<"},    {u">>>>>", u">"},  {u"%", u"%"},
    {u"_", u"_"},         {u"@", u"@"},       {u"#", u"#"},        {u"9ut9y9", u"["}, {u"7854huf", u"]"},
    {u"56tg4d", u"{"},    {u"6789fgb", u"}"}, {u"hye445", u"("},   {u"gpt68", u")"},  {u"4658ghg", u" & "},
    {u"dfrt56", u"+"},    {u"235fgh", u"="},  {u"9s87dhj", u"|"},  {u"99iu8", u"\\"}, {u"98rhtyfd", u"/"},
}};

// Signs a word may be and still be no word of the dictionary's: ten of the
// padded signs (not the backtick) and four signs typed between blanks.
constexpr std::array<QStringView, 14> kNonWordSigns{
    {u",", u":", u"!", u"~", u"www", u"http", u"%", u"_", u"@", u"#", u"'", u"-", u"+", u"="}};

QString own(QStringView token) { return PunctuationTokens::kOwnTokenMark + token.toString(); }

// A replacement of the tables, as it runs: the texts with the mark where a
// token is the program's own.
struct Replacement {
    QString find;
    QString with;
    bool token = false;  // a token, as opposed to a sign that is its own token
};

const std::vector<Replacement>& encoderSteps() {
    static const std::vector<Replacement> steps = [] {
        std::vector<Replacement> out;
        for (const EncoderStep& s : kEncoder) {
            const QString word = s.kind == Kind::PadSign ? s.word.toString() : own(s.word);
            out.push_back(
                {s.kind == Kind::PadOwnToken ? word : s.find.toString(), u' ' + word + u' ', s.kind != Kind::PadSign});
        }
        return out;
    }();
    return steps;
}

const std::vector<Replacement>& decoderEntries() {
    static const std::vector<Replacement> entries = [] {
        std::vector<Replacement> out;
        for (const DecoderEntry& e : kDecoder) {
            const bool token = e.token != e.sign;
            out.push_back({token ? own(e.token) : e.token.toString(), e.sign.toString(), token});
        }
        return out;
    }();
    return entries;
}

// Every occurrence, left to right, without overlaps; the replacement is not
// scanned again.
void replaceAll(QString& text, const QString& find, const QString& with) {
    if (text.contains(find)) text.replace(find, with, Qt::CaseSensitive);
}

// One form of a decoder entry, every occurrence left to right without
// overlaps. A form that would take the blank right after a marker word
// leaves it there: the output field turns a marker word back into its sign
// only where a blank follows it.
void decodeForm(QString& text, const QString& form, const QString& sign) {
    qsizetype at = text.indexOf(form);
    if (at < 0) return;
    const bool takesBlankBefore = form.startsWith(u' ') && !sign.startsWith(u' ');
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        out += QStringView(text).mid(from, at - from);
        if (takesBlankBefore && PunctuationMarkerWords::endsWithMarkerWord(out)) out += u' ';
        out += sign;
        from = at + form.size();
        at = text.indexOf(form, from);
    }
    out += QStringView(text).mid(from);
    text = std::move(out);
}

}  // namespace

QString PunctuationTokens::Pre_Encode_Punctuation(QStringView text, bool remove_apostrophes) {
    static const QString quote = own(u"YYYYYYY9"), fullStop = own(u"98kjc33"), question = own(u"89wjd776");
    QString out = text.toString();
    replaceAll(out, QStringLiteral("\""), quote);
    if (remove_apostrophes) replaceAll(out, QStringLiteral("'"), QString());
    replaceAll(out, QStringLiteral("."), fullStop);
    replaceAll(out, QStringLiteral("?"), question);
    return out;
}

QString PunctuationTokens::encode(QStringView text) {
    QString out = text.toString();
    for (const Replacement& s : encoderSteps()) replaceAll(out, s.find, s.with);
    return out;
}

// Each entry in turn: between blanks, after a blank, before a blank, with
// the blanks it stands with. A token of the program's own that the signs
// decoded before it left with no blank beside it (as in "()[]", where the
// brackets take each other's blanks) is decoded where it stands; the signs
// that are their own token need not be.
QString PunctuationTokens::decode(QStringView text) {
    QString out = text.toString();
    for (const Replacement& e : decoderEntries()) {
        decodeForm(out, u' ' + e.find + u' ', e.with);
        decodeForm(out, u' ' + e.find, e.with);
        decodeForm(out, e.find + u' ', e.with);
        if (e.token) decodeForm(out, e.find, e.with);
    }
    return out;
}

QString PunctuationTokens::Encode_Punctuation_Markers(QString& text) {
    QString out = encode(text);
    text.clear();
    return out;
}

QString PunctuationTokens::Decode_Punctuation_Markers(QString& text) {
    QString out = decode(text);
    text.clear();
    return out;
}

QString PunctuationTokens::walkPass(QStringView typed, bool removeApostrophes) {
    return encode(Pre_Encode_Punctuation(typed, removeApostrophes));
}

QString PunctuationTokens::workingPass(QStringView typed) { return walkPass(typed, false); }

const QStringList& PunctuationTokens::Non_Word_Tokens() {
    static const QStringList tokens = [] {
        QStringList out;
        for (const EncoderStep& s : kEncoder)
            if (s.kind != Kind::PadSign) out << own(s.word);
        for (const QStringView sign : kNonWordSigns) out << sign.toString();
        return out;
    }();
    return tokens;
}

bool PunctuationTokens::isNonWordToken(QStringView word) {
    const QStringList& all = Non_Word_Tokens();
    return std::any_of(all.begin(), all.end(), [&](const QString& t) { return t == word; });
}

}  // namespace orv::translation
