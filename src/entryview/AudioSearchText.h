#pragma once

#include <QString>

namespace orv::entryview {

// The texts the audio searches of the result and translation windows share.
inline const QString kEndQuestion = QStringLiteral(
    "End of records reached. Start search from begining of records? If * used for searching, replace with %");
inline const QString kEndTitle = QStringLiteral("Audio Search Words/Phrases");
inline const QString kLoopError = QStringLiteral("Record does not exist, Please enter new parameter to search for");
inline const QString kLoopErrorTitle = QStringLiteral("Audio Search");

// The result window's pattern from the cleaned text of the last search
// (SearchHandover::edit999_text): a text holding "*" has every "*" turned into
// "%", else a text holding "%" has every "%" turned into "*", and that form
// is stored back; any other text is searched as "*text*" and left as it is.
QString swapWildcardsPattern(QString& edit999Text);

// The audio search window's check of the search box text. `refusal` is the
// message when the text cannot be searched ("" when it can); otherwise
// `pattern` is the text with every "%" turned into "*", or "*text*" when it
// has no "%".
struct TypedAudioSearch {
    QString refusal;
    int refusalStyle = 0;
    QString refusalTitle;
    QString pattern;
};
TypedAudioSearch checkTypedAudioSearch(const QString& text);

}  // namespace orv::entryview
