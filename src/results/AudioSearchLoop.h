#pragma once

#include <QString>
#include <functional>

namespace orv {

namespace db {
class Recordset;
}

namespace results {

// The search-and-listen loop of the result windows: from the row after the
// current one, find each entry whose `findColumn` is LIKE `pattern`, and at
// each one offer its recording in `soundColumn`. At the end of the rows the
// user may start again from the first row. The windows differ only in the
// values below.
struct AudioSearchLoop {
    // The find. The pattern is passed to the recordset as a value: "*" and
    // "%" stand for any run of characters, everything else is literal.
    QString findColumn;
    QString pattern;

    // The recording offered at each match (a stored path).
    QString soundColumn;

    // Asked (Yes/No) when no further row matches: Yes starts again from the
    // first row, No leaves the recordset on its first row and ends the loop.
    QString endQuestion;
    QString endTitle;

    // Asked (Yes/No/Cancel) at a match whose recording exists. Yes hands the
    // file to `play` (its real path and its stored path) and asks again about
    // the same entry, No goes on to the next match, Cancel ends the loop.
    QString playQuestion;
    QString playTitle;
    std::function<void(const QString& realPath, const QString& storedPath)> play;
    // Whether the file is looked up again before each repeated question.
    bool lookAgainAfterPlay = true;

    // At a match without a recording: with no question the match is passed
    // over. Otherwise the question (Yes/No/Cancel): Yes runs `record` and ends
    // the loop, No goes on, Cancel ends the loop.
    QString recordQuestion;
    QString recordTitle;
    std::function<void()> record;

    // After `record` (when set), the same match is looked up again and
    // offered once more instead of ending the loop.
    bool offerAgainAfterRecord = false;

    // When set, a matching row whose column of this name is empty is passed
    // over, as it could not be shown as an entry.
    QString requiredColumn;

    // Shown (stop icon) when a step fails; the loop then ends.
    QString errorMessage;
    QString errorTitle;
};

enum class LoopEnd { NoMoreRows, Cancelled, Recorded, Failed };

LoopEnd runAudioSearchLoop(const AudioSearchLoop& loop, db::Recordset& rs);

// The result window's pattern from the cleaned text of the last search
// (MainState::edit999_text): a text holding "*" has every "*" turned into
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

}  // namespace results
}  // namespace orv
