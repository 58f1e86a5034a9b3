/*
 * Steps a recordset through the rows that match a pattern, asks the user about the recording at
 * each, and builds the patterns for such searches. The outer loop of runAudioSearchLoop moves to a
 * match; the inner one stays on it while the user plays or records, and leaves by going on or by
 * ending the whole run. The recordset's own cursor is the only memory of the position, so a later
 * call goes on after the row where the last one stopped. The two pattern helpers work on text
 * alone and touch no recordset.
 */
#include "results/AudioSearchLoop.h"

#include "dictionary/AppContext.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::results {

namespace {

constexpr int kYesNo = mb::YesNo | mb::Question;
constexpr int kYesNoCancel = mb::YesNoCancel | mb::Question;

}  // namespace

LoopEnd runAudioSearchLoop(const AudioSearchLoop& loop, db::Recordset& rs) {
    const fs::PathResolver resolver(app().programFolder());
    try {
        for (;;) {
            // The row after the current one; the first row when there is none.
            if (rs.hasCurrent())
                rs.MoveNext();
            else
                rs.MoveFirst();
            rs.Find(loop.findColumn, db::Recordset::FindOp::Like, loop.pattern);
            if (!loop.requiredColumn.isEmpty() && rs.hasCurrent() && rs.text(loop.requiredColumn).isEmpty())
                continue;  // passed over; the next find starts after it

            if (!rs.hasCurrent()) {
                // Yes relies on there being no current row here: the next pass then takes the
                // MoveFirst branch and searches from the top.
                if (ui().MsgBox(loop.endQuestion, kYesNo, loop.endTitle) == mb::Yes) continue;
                rs.MoveFirst();
                return LoopEnd::NoMoreRows;
            }

            bool lookUp = true;
            fs::FileCheck file;
            for (;;) {
                const QString stored = rs.text(loop.soundColumn);
                // The file check is kept between passes, while the stored path is read anew each
                // time. With lookAgainAfterPlay off, a repeat after playing therefore reuses the
                // first result; after a recording the check is always made again.
                if (lookUp)
                    file = stored.isEmpty() ? fs::FileCheck{err::PathFileAccess, {}} : fs::checkFile(resolver, stored);
                if (file.ok()) {
                    const int a = ui().MsgBox(loop.playQuestion, kYesNoCancel, loop.playTitle);
                    if (a == mb::Cancel) return LoopEnd::Cancelled;
                    if (a != mb::Yes) break;  // next match
                    if (loop.play) loop.play(file.path, stored);
                    lookUp = loop.lookAgainAfterPlay;
                    continue;
                }
                if (loop.recordQuestion.isEmpty()) break;  // passed over
                const int a = ui().MsgBox(loop.recordQuestion, kYesNoCancel, loop.recordTitle);
                if (a == mb::Cancel) return LoopEnd::Cancelled;
                if (a != mb::Yes) break;
                if (loop.record) loop.record();
                if (!loop.offerAgainAfterRecord) return LoopEnd::Recorded;
                lookUp = true;
            }
        }
    } catch (const AppError&) {
        // An AppError from the find, the file check or either callback ends up here, so callers
        // get Failed instead of an exception.
        if (!loop.errorMessage.isEmpty()) ui().MsgBox(loop.errorMessage, mb::Critical, loop.errorTitle);
        return LoopEnd::Failed;
    }
}

// Each call flips the stored form: "come*" becomes "come%", and the next call turns it back into
// "come*". The star is tested first, so a text holding both, such as "a*b%", becomes "a%b%".
QString swapWildcardsPattern(QString& edit999Text) {
    if (edit999Text.contains(u'*')) {
        edit999Text.replace(u'*', u'%');
        return edit999Text;
    }
    if (edit999Text.contains(u'%')) {
        edit999Text.replace(u'%', u'*');
        return edit999Text;
    }
    return QLatin1Char('*') + edit999Text + QLatin1Char('*');
}

// The checks run in order and the first that applies gives the refusal. Only a text that is
// exactly "*" is refused for its star; in "a*b" the star stays and the pattern is "*a*b*".
TypedAudioSearch checkTypedAudioSearch(const QString& text) {
    TypedAudioSearch r;
    if (text.contains(u'\'')) {
        r.refusal = QStringLiteral("Due to database restrictions, Please remove aprostophy ' from your words/phrases");
        return r;
    }
    if (text.contains(u'"')) {
        r.refusal = QStringLiteral("Please remove (quote) from your words/phrases");
        return r;
    }
    if (text == u"*") {
        r.refusal = QStringLiteral(
            " % may be used but * is strictly not allowed.  You may use % at the end of other "
            "words e.g come%");
        r.refusalStyle = mb::Exclamation;
        r.refusalTitle = QStringLiteral("Orvanti Teaching Tool");
        return r;
    }
    if (text.isEmpty()) {
        r.refusal = QStringLiteral("Enter a Word/Sentence/Phrase to search for");
        r.refusalStyle = mb::Exclamation;
        r.refusalTitle = QStringLiteral("Orvanti Teaching Tool");
        return r;
    }
    // A typed "%" means the user placed the wildcards, so none are added: "come%" gives "come*"
    // and matches only at the start, while "come" gives "*come*" and matches anywhere.
    if (text.contains(u'%')) {
        r.pattern = text;
        r.pattern.replace(u'%', u'*');
    } else {
        r.pattern = QLatin1Char('*') + text + QLatin1Char('*');
    }
    return r;
}

}  // namespace orv::results
