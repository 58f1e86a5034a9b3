#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orv::translation {

// Punctuation kept apart from the words of a sentence while it is
// translated: each sign of a fixed set is written as a token (or left as
// itself) with a blank on each side, so that it stands as a word of its own;
// after the work the lower-cased result is decoded and each token becomes its
// sign again, losing the blanks around it. Both translation directions use
// these routines and must stay byte-identical, so the tables are fixed.
//
// The tokens are letters a user can type too ("gpt68", "98kjc33"). What the
// user typed is the user's text: the tokens the encoding writes carry a mark
// no typed letter is, and only they are decoded, so the same letters typed,
// inside a word or as a word of their own, come back as typed and are looked
// up and reported like any other word.
class PunctuationTokens {
public:
    // Stands right before the letters of every token the encoding writes:
    // a Unicode noncharacter, kept for a program's inner use. No text the
    // user types or pastes holds it: every field makes noncharacters U+FFFD
    // as text comes in (TypedText).
    static constexpr QChar kOwnTokenMark{0xFDD0};

    // Double quotes, full stops and question marks become unpadded tokens;
    // apostrophes are removed when asked to.
    static QString Pre_Encode_Punctuation(QStringView text, bool remove_apostrophes);

    // The 30 steps of the encoder (pads the tokens written above, turns the
    // other signs into padded tokens, pads "www", "http" and a few signs).
    // Returns the encoded text and leaves the argument empty.
    static QString Encode_Punctuation_Markers(QString& text);
    // Turns the tokens of a lower-cased text back into signs, taking the
    // blanks beside them; only the tokens the encoding wrote are decoded.
    // Returns the decoded text and leaves the argument empty.
    static QString Decode_Punctuation_Markers(QString& text);

    // Value forms of the two routines above.
    static QString encode(QStringView text);
    static QString decode(QStringView text);

    // First pass of a translation: the text whose words are looked up.
    static QString walkPass(QStringView typed, bool removeApostrophes = true);
    // Second pass: apostrophes kept, the text in which phrases are replaced.
    static QString workingPass(QStringView typed);

    // The words the translations never report as missing from the
    // dictionary (exact, case-sensitive): the tokens as the encoding writes
    // them, mark included, and fourteen signs.
    static const QStringList& Non_Word_Tokens();
    static bool isNonWordToken(QStringView word);
};

// Appended after each encoding and removed from the output; no token step
// touches it.
inline constexpr QStringView kSentenceEndMarker = u" .... ";
inline constexpr QStringView kSentenceEndWord = u"....";

}  // namespace orv::translation
