#include "editing/EditCancel.h"

#include "entryview/ShownEntryCopy.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Recordset.h"

namespace orv::editing {

void EditCancel::Command6_Click() {
    UpdateState& s = c_.st;
    // Copies taken by a keyboard during this showing are the texts from
    // before the pad; copies from elsewhere (the quiz) never count.
    if (s.padCopyTaken[0] && !s.Yoruba_cap.isEmpty()) s.Yoruba_words = s.Yoruba_cap;
    if (s.padCopyTaken[2] && !s.Hausa_cap.isEmpty()) s.Hausa_words = s.Hausa_cap;
    if (s.padCopyTaken[1] && !s.Ibo_cap.isEmpty()) s.Ibo_words = s.Ibo_cap;

    db::Recordset& rs = c_.rs();
    rs.CancelUpdate();
    if (c_.goToEditedRow()) c_.form.showRow(rs);

    s.Eng_Sentence_words.clear();
    s.Yoruba_words.clear();
    s.Ibo_words.clear();
    s.Hausa_words.clear();
    s.MyLang_words.clear();
    s.Lession_Category_words.clear();
    s.Eng_desc.clear();
    s.cat_order_num = 0;
    s.padCopyTaken = {};
    c_.form.setText(Ctl::DataCombo1, QString());
    c_.main.DELETE_PROCESS = QStringLiteral("NO");
    s.editedEngID = 0;
    s.cancelSettingsPending = true;
}

}  // namespace orv::editing
