#pragma once

#include <QString>
#include <cstdio>
#include <functional>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "entryview/ShownEntryCopy.h"
#include "media/ImportChoice.h"
#include "editing/EditActivation.h"
#include "editing/EditOpener.h"
#include "editing/EntrySave.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "support/ScriptedPrompts.h"
#include "support/UnattendedUi.h"

namespace orv::test {

// A second copy of the program, run as a child process by a test: it opens
// the dictionary of `folder`, says "ready" on its output, and saves entries
// through the maintenance window's steps, answering every question Yes.
class SavingChild {
public:
    explicit SavingChild(const QString& folder) : ctx_(folder) { say("ready"); }

    // Opens the entry `english` for update, lets `edit` change the boxes and
    // saves it.
    editing::EntrySave::Outcome save(const QString& english, const std::function<void(editing::UpdateForm&)>& edit) {
        db::Recordset& rs = ctx_.data().rsCommand1();
        UpdateState& st = ctx_.state<UpdateState>();
        rs.MoveFirst();
        rs.Find(u"English", db::Recordset::FindOp::Equal, english);
        editing::UpdateForm form(st, ui_);
        form.showRow(rs);
        editing::EditContext c{form, st, ctx_.state<ShownEntryCopy>(), ctx_.state<ImportChoice>(), ctx_.data(), ui_};
        st.editedEngID = 0;
        editing::EditOpener(c).prepare(EntryEditMode::Update);
        editing::EditActivation(c).Form_Activate();
        edit(form);
        return editing::EntrySave(c, &prompts_).Command1_Click();
    }

    static void say(const QString& line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }

private:
    AppContext ctx_;
    UnattendedUi ui_{mb::Yes};
    ScriptedPrompts prompts_;
};

}  // namespace orv::test
