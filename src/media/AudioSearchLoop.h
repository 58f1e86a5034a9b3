#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/AppError.h"

namespace orv {

class Ui;

namespace db {
class Recordset;
}

namespace media {

// What one audio search looks for and asks: from the row after the current
// one, find each entry whose `findColumn` is LIKE `pattern`, and at each one
// offer its recording in `soundColumn` to be played, or a missing one to be
// recorded. At the end of the rows the user may start again from the first
// row. The searches of the result windows, the translation windows and the
// main window's Other Lang button differ only in these values.
struct AudioSearch {
    // The find. The pattern is passed to the recordset as a value: "*" and
    // "%" stand for any run of characters, everything else is literal.
    QString findColumn;
    QString pattern;
    // The first find starts at the current row itself instead of the row
    // after it.
    bool startAtCurrent = false;

    // The recording offered at each match (a stored path).
    QString soundColumn;

    // Asked (Yes/No) when no further row matches: Yes starts again from the
    // first row; No ends the loop on the first row, or past the last one
    // when `firstRowWhenEnded` is false.
    QString endQuestion;
    QString endTitle;
    bool firstRowWhenEnded = true;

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

    // Shown (stop icon) when a step fails; the loop then ends. When empty the
    // loop ends without a word and the caller may report `failure()`.
    QString errorMessage;
    QString errorTitle;
};

enum class LoopEnd { NoMoreRows, Cancelled, Recorded, Failed };

// What the loop works on.
struct AudioLoopContext {
    db::Recordset& entries;
    Ui& ui;
    QString programFolder;  // stored paths are resolved inside it
    // Every find goes through here; empty means the recordset's own LIKE
    // find. The main window's searches pass their own, which tests replace.
    std::function<void(db::Recordset&, const QString& column, const QString& pattern)> find;
};

// The play-or-record loop over the hits of one audio search.
class AudioSearchLoop {
public:
    explicit AudioSearchLoop(AudioLoopContext context);

    LoopEnd run(const AudioSearch& search);

    // The error that ended the last run with Failed.
    const std::optional<AppError>& failure() const { return failure_; }

private:
    std::optional<LoopEnd> offer(const AudioSearch& s);
    void find(const AudioSearch& s);
    void firstRow();

    AudioLoopContext ctx_;
    std::optional<AppError> failure_;
};

}  // namespace media
}  // namespace orv
