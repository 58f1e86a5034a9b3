#include "translation/PunctuationTokens.h"

#include <algorithm>
#include <array>

#include "translation/PunctuationMarkerWords.h"

namespace orv::translation {

namespace {

struct Step {
    QStringView find;
    QStringView with;
};

// The encoder, in the order its steps run. The first four pad the tokens
// Pre_Encode_Punctuation wrote; "zzzz999" is the apostrophe's token, written
// by nothing but decoded when typed.
constexpr std::array<Step, 30> kEncoder{{
    {u"zzzz999", u" zzzz999 "},
    {u"YYYYYYY9", u" YYYYYYY9 "},
    {u"98kjc33", u" 98kjc33 "},
    {u"89wjd776", u" 89wjd776 "},
    {u",", u" , "},
    {u":", u" : "},
    {u";", u" 99idgf9 "},
    {u"!", u" ! "},
    {u"_", u" _ "},
    {u"`", u" ` "},
    {u"~", u" ~ "},
    {u"www", u" www "},
    {u"http", u" http "},
    {u"|", u" 9s87dhj "},
    {u"\\", u" 99iu8 "},
    {u"/", u" 98rhtyfd "},
    {u"#", u" # "},
    {u"@", u" @ "},
    {u"<", u" <<<<< "},
    {u">", u" >>>>> "},
    {u"%", u" % "},
    {u"[", u" 9ut9y9 "},
    {u"]", u" 7854huf "},
    {u"{", u" 56tg4d "},
    {u"}", u" 6789fgb "},
    {u"(", u" hye445 "},
    {u")", u" gpt68 "},
    {u"&", u" 4658ghg "},
    {u"+", u" dfrt56 "},
    {u"=", u" 235fgh "},
}};

// The decoder, token (as the lower-cased text holds it) to sign, in order.
// The order matters: a padded sign's entry takes the blanks a later token
// would have needed.
constexpr std::array<Step, 30> kDecoder{{
    {u"yyyyyyy9", u"\""}, {u"98kjc33", u"."}, {u"89wjd776", u"?"}, {u",", u","},      {u"zzzz999", u"'"},
    {u":", u":"},         {u"99idgf9", u";"}, {u"!", u"!"},        {u"`", u"`"},      {u"~", u"~"},
    {u"www", u"www"},     {u"http", u"http"}, {u"<<<<<", u"<"},    {u">>>>>", u">"},  {u"%", u"%"},
    {u"_", u"_"},         {u"@", u"@"},       {u"#", u"#"},        {u"9ut9y9", u"["}, {u"7854huf", u"]"},
    {u"56tg4d", u"{"},    {u"6789fgb", u"}"}, {u"hye445", u"("},   {u"gpt68", u")"},  {u"4658ghg", u" & "},
    {u"dfrt56", u"+"},    {u"235fgh", u"="},  {u"9s87dhj", u"|"},  {u"99iu8", u"\\"}, {u"98rhtyfd", u"/"},
}};

// Every occurrence, left to right, without overlaps; the replacement is not
// scanned again.
void replaceAll(QString& text, QStringView find, QStringView with) {
    if (text.contains(find)) text.replace(find.toString(), with.toString(), Qt::CaseSensitive);
}

// One form of a token, every occurrence left to right without overlaps.
// A form that would take the blank right after a marker word leaves it
// there: the output field turns a marker word back into its sign only where
// a blank follows it.
void decodeForm(QString& text, const QString& form, QStringView sign) {
    qsizetype at = text.indexOf(form);
    if (at < 0) return;
    const bool takesBlankBefore = form.startsWith(u' ') && !sign.startsWith(u' ');
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (; at >= 0; at = text.indexOf(form, from)) {
        out += QStringView(text).mid(from, at - from);
        if (takesBlankBefore && PunctuationMarkerWords::endsWithMarkerWord(out)) out += u' ';
        out += sign;
        from = at + form.size();
    }
    out += QStringView(text).mid(from);
    text = std::move(out);
}

}  // namespace

QString PunctuationTokens::Pre_Encode_Punctuation(QStringView text, bool remove_apostrophes) {
    QString out = text.toString();
    replaceAll(out, u"\"", u"YYYYYYY9");
    if (remove_apostrophes) replaceAll(out, u"'", u"");
    replaceAll(out, u".", u"98kjc33");
    replaceAll(out, u"?", u"89wjd776");
    return out;
}

QString PunctuationTokens::encode(QStringView text) {
    QString out = text.toString();
    for (const Step& s : kEncoder) replaceAll(out, s.find, s.with);
    return out;
}


// Each token in turn: between blanks, after a blank, before a blank, with
// the blanks it stands with. A token that the signs decoded before it left
// with no blank beside it (as in "()[]", where the brackets take each
// other's blanks) is decoded where it stands; the signs that are their own
// token need not be.
QString PunctuationTokens::decode(QStringView text) {
    QString out = text.toString();
    for (const Step& s : kDecoder) {
        const QString token = s.find.toString();
        decodeForm(out, u' ' + token + u' ', s.with);
        decodeForm(out, u' ' + token, s.with);
        decodeForm(out, token + u' ', s.with);
        if (s.find != s.with) decodeForm(out, token, s.with);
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

QString PunctuationTokens::workingPass(QStringView typed) { return encode(Pre_Encode_Punctuation(typed, false)); }

const QStringList& PunctuationTokens::Non_Word_Tokens() {
    static const QStringList tokens{
        // the encoder's tokens as written
        QStringLiteral("zzzz999"), QStringLiteral("YYYYYYY9"), QStringLiteral("98kjc33"), QStringLiteral("89wjd776"),
        QStringLiteral("99idgf9"), QStringLiteral("9s87dhj"), QStringLiteral("99iu8"), QStringLiteral("<<<<<"),
        QStringLiteral("98rhtyfd"), QStringLiteral(">>>>>"), QStringLiteral("9ut9y9"), QStringLiteral("7854huf"),
        QStringLiteral("56tg4d"), QStringLiteral("6789fgb"), QStringLiteral("hye445"), QStringLiteral("gpt68"),
        QStringLiteral("4658ghg"), QStringLiteral("dfrt56"), QStringLiteral("235fgh"),
        // padded signs, the backtick excepted
        QStringLiteral(","), QStringLiteral(":"), QStringLiteral("!"), QStringLiteral("~"), QStringLiteral("www"),
        QStringLiteral("http"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("@"), QStringLiteral("#"),
        // signs typed between blanks
        QStringLiteral("'"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("=")};
    return tokens;
}

bool PunctuationTokens::isNonWordToken(QStringView word) {
    const QStringList& all = Non_Word_Tokens();
    return std::any_of(all.begin(), all.end(), [&](const QString& t) { return t == word; });
}

}  // namespace orv::translation
