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
// The steps that pad the pre-encoding's tokens.
constexpr std::ptrdiff_t kPaddedTokenSteps = 4;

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

// A text being decoded, with the places of the tokens the encoding wrote.
// The encoder writes every token as a word of its own, so a token's letters
// inside a longer word were typed (or came from the dictionary) and are no
// sign; those places are kept while the signs decoded before a token take
// its blanks, so that it is still known where it stands.
class Decoding {
public:
    explicit Decoding(QString text) : text_(std::move(text)) {
        qsizetype start = 0;
        for (const QStringView word : QStringView(text_).split(u' ')) {
            for (size_t entry = 0; entry < kDecoder.size(); ++entry)
                if (isLetterToken(entry) && word == kDecoder[entry].find) places_.push_back({start, entry});
            start += word.size() + 1;
        }
    }

    // Each entry in turn: between blanks, after a blank, before a blank,
    // with the blanks it stands with. A token that the signs decoded before
    // it left with no blank beside it (as in "()[]", where the brackets take
    // each other's blanks) is decoded where it stands; the signs that are
    // their own token need not be.
    QString decoded() && {
        for (size_t entry = 0; entry < kDecoder.size(); ++entry) {
            const Step& s = kDecoder[entry];
            const QString token = s.find.toString();
            decodeForm(u' ' + token + u' ', entry);
            decodeForm(u' ' + token, entry);
            decodeForm(token + u' ', entry);
            if (isLetterToken(entry)) decodeForm(token, entry);
        }
        return std::move(text_);
    }

private:
    struct Place {
        qsizetype at;
        size_t entry;
    };

    // A token written in place of a sign, as opposed to a padded sign that
    // is decoded wherever it stands.
    static bool isLetterToken(size_t entry) { return kDecoder[entry].find != kDecoder[entry].with; }

    // Whether the token of `entry` the form found at `at` is one the
    // encoding wrote.
    bool ownTokenAt(qsizetype at, size_t entry) const {
        const auto p = std::lower_bound(places_.begin(), places_.end(), at,
                                        [](const Place& place, qsizetype a) { return place.at < a; });
        return p != places_.end() && p->at == at && p->entry == entry;
    }

    // One form of an entry, every occurrence left to right without
    // overlaps. A form that would take the blank right after a marker word
    // leaves it there: the output field turns a marker word back into its
    // sign only where a blank follows it.
    void decodeForm(const QString& form, size_t entry) {
        qsizetype at = text_.indexOf(form);
        if (at < 0) return;
        const QStringView sign = kDecoder[entry].with;
        const bool letters = isLetterToken(entry);
        const qsizetype lead = form.startsWith(u' ') ? 1 : 0;
        const bool takesBlankBefore = lead == 1 && !sign.startsWith(u' ');
        QString out;
        out.reserve(text_.size());
        std::vector<Place> moved;
        moved.reserve(places_.size());
        size_t next = 0;
        qsizetype from = 0;
        // Copies the text up to `end`, with the places in it.
        const auto copyUpTo = [&](qsizetype end) {
            const qsizetype shift = out.size() - from;
            for (; next < places_.size() && places_[next].at < end; ++next)
                moved.push_back({places_[next].at + shift, places_[next].entry});
            out += QStringView(text_).mid(from, end - from);
        };
        while (at >= 0) {
            if (letters && !ownTokenAt(at + lead, entry)) {
                at = text_.indexOf(form, at + 1);
                continue;
            }
            copyUpTo(at);
            if (letters) ++next;  // the token decoded here
            if (takesBlankBefore && PunctuationMarkerWords::endsWithMarkerWord(out)) out += u' ';
            out += sign;
            from = at + form.size();
            at = text_.indexOf(form, from);
        }
        copyUpTo(text_.size());
        text_ = std::move(out);
        places_ = std::move(moved);
    }

    QString text_;
    std::vector<Place> places_;  // ascending
};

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

// Only the tokens the encoding wrote become signs: typed words come back as
// typed, whatever letters they hold.
QString PunctuationTokens::decode(QStringView text) { return Decoding(text.toString()).decoded(); }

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

// The encoder's first steps pad the pre-encoding's tokens wherever their
// letters stand. The same letters typed inside a word are the user's: the
// text is encoded piece by piece around them, and they stay in their word
// (no step's pattern reaches across them). Typed as a word of their own, they
// are padded and decoded like the pre-encoding's.
QString PunctuationTokens::walkPass(QStringView typed, bool removeApostrophes) {
    QString text = typed.toString();
    if (removeApostrophes) replaceAll(text, u"'", u"");
    const QStringView view(text);
    QString out;
    qsizetype from = 0;
    for (qsizetype at = 0; at < view.size();) {
        const auto token = std::find_if(kEncoder.begin(), kEncoder.begin() + kPaddedTokenSteps,
                                        [&](const Step& s) { return view.mid(at).startsWith(s.find); });
        if (token == kEncoder.begin() + kPaddedTokenSteps) {
            ++at;
            continue;
        }
        const qsizetype end = at + token->find.size();
        const bool insideAWord = (at > 0 && view[at - 1] != u' ') || (end < view.size() && view[end] != u' ');
        if (insideAWord) {
            out += encode(Pre_Encode_Punctuation(view.mid(from, at - from), false));
            out += token->find;
            from = end;
        }
        at = end;
    }
    out += encode(Pre_Encode_Punctuation(view.mid(from), false));
    return out;
}

QString PunctuationTokens::workingPass(QStringView typed) { return walkPass(typed, false); }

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
