#pragma once

#include <QString>
#include <QStringView>

// A phrase standing as whole words in a working sentence: a blank right
// before it and a blank right after it. Matching is literal and
// case-sensitive; after a match the search goes on right behind the phrase,
// so two equal neighbours separated by one blank both count.
namespace orv::translation {

bool standsIn(QStringView text, QStringView phrase);

// Every whole-word occurrence of `phrase` replaced by `with`. The blanks
// around each occurrence stay. An empty phrase matches nothing.
QString replaceWhole(QStringView text, QStringView phrase, QStringView with);

// The same where `padded` stands for the phrase together with its two blanks,
// as replacements of the form " HOUSE " are built: one blank is taken off each
// end of it, so the sentence keeps exactly one blank per side of the match.
QString replacePadded(QStringView text, QStringView phrase, QStringView padded);

// A no-accent key standing in a sentence the user typed with apostrophes:
// as whole words, or as a stretch of whole words that holds an apostrophe and
// is the key once its apostrophes are taken out. A key holds no apostrophe,
// so "dan'uwa" is where the key "danuwa" stands. Matches go left to right
// and do not overlap, as above.
bool keyStandsIn(QStringView text, QStringView key);
// Every such stretch replaced as replacePadded() replaces.
QString replaceKeyPadded(QStringView text, QStringView key, QStringView padded);

}  // namespace orv::translation
