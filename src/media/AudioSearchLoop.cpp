#include "media/AudioSearchLoop.h"

#include "platform/Paths.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::media {

namespace {

constexpr int kYesNo = mb::YesNo | mb::Question;
constexpr int kYesNoCancel = mb::YesNoCancel | mb::Question;

}  // namespace

AudioSearchLoop::AudioSearchLoop(AudioLoopContext context) : ctx_(std::move(context)) {}

void AudioSearchLoop::find(const AudioSearch& s) {
    if (ctx_.find)
        ctx_.find(ctx_.entries, s.findColumn, s.pattern);
    else
        ctx_.entries.Find(s.findColumn, db::Recordset::FindOp::Like, s.pattern);
}

// The first row, or past the end when the dictionary is empty, so that an
// empty dictionary meets the end question again instead of an error.
void AudioSearchLoop::firstRow() {
    db::Recordset& rs = ctx_.entries;
    if (rs.recordCount() > 0)
        rs.MoveFirst();
    else
        rs.moveTo(rs.recordCount());
}

LoopEnd AudioSearchLoop::run(const AudioSearch& s) {
    failure_.reset();
    db::Recordset& rs = ctx_.entries;
    try {
        bool advance = !s.startAtCurrent;
        for (;;) {
            // The row after the current one; the first row when there is none.
            if (advance) {
                if (rs.hasCurrent())
                    rs.MoveNext();
                else
                    rs.MoveFirst();
            }
            advance = true;
            find(s);
            if (!s.requiredColumn.isEmpty() && rs.hasCurrent() && rs.text(s.requiredColumn).isEmpty())
                continue;  // passed over; the next find starts after it

            if (!rs.hasCurrent()) {
                if (ctx_.ui.MsgBox(s.endQuestion, kYesNo, s.endTitle) == mb::Yes) {
                    firstRow();
                    advance = false;
                    continue;
                }
                if (s.firstRowWhenEnded) rs.MoveFirst();
                return LoopEnd::NoMoreRows;
            }
            if (const std::optional<LoopEnd> end = offer(s)) return *end;
        }
    } catch (const AppError& e) {
        failure_ = e;
        if (!s.errorMessage.isEmpty()) ctx_.ui.MsgBox(s.errorMessage, mb::Critical, s.errorTitle);
        return LoopEnd::Failed;
    }
}

// The questions about one match; nothing when the loop goes on to the next.
std::optional<LoopEnd> AudioSearchLoop::offer(const AudioSearch& s) {
    db::Recordset& rs = ctx_.entries;
    const fs::PathResolver resolver(ctx_.programFolder);
    bool lookUp = true;
    fs::FileCheck file;
    for (;;) {
        const QString stored = rs.text(s.soundColumn);
        if (lookUp) file = stored.isEmpty() ? fs::FileCheck{err::PathFileAccess, {}} : fs::checkFile(resolver, stored);
        if (file.ok()) {
            const int a = ctx_.ui.MsgBox(s.playQuestion, kYesNoCancel, s.playTitle);
            if (a == mb::Cancel) return LoopEnd::Cancelled;
            if (a != mb::Yes) return std::nullopt;
            if (s.play) s.play(file.path, stored);
            lookUp = s.lookAgainAfterPlay;
            continue;
        }
        if (s.recordQuestion.isEmpty()) return std::nullopt;  // passed over
        const int a = ctx_.ui.MsgBox(s.recordQuestion, kYesNoCancel, s.recordTitle);
        if (a == mb::Cancel) return LoopEnd::Cancelled;
        if (a != mb::Yes) return std::nullopt;
        if (s.record) s.record();
        if (!s.offerAgainAfterRecord) return LoopEnd::Recorded;
        lookUp = true;
    }
}

}  // namespace orv::media
