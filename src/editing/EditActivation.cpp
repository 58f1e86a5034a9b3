/*
 * Rebuilds the maintenance window's working texts each time it becomes active, and answers Load
 * Copy, the category combo and the stored-English box. Activation works in a fixed order: it makes
 * the edited entry current, records the stored texts in the UP* fields, and then derives the
 * working copy from the boxes. Whatever comes out blank is filled from the snapshot in `c_.main`,
 * which EditOpener takes before the window shows.
 */
#include "editing/EditActivation.h"

#include "dictionary/DataEnvironment.h"
#include "entryview/ShownEntryCopy.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::editing {

namespace {
QString lowTrim(const QString& s) { return vb::Trim(vb::LCase(s)); }
}  // namespace

void EditActivation::Form_Activate() {
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    // The clears below would otherwise empty the working texts under a save that is still running.
    if (s.saving) return;
    s.txtYoruba_bakup.clear();
    s.txtHausa_bakup.clear();
    s.txtIbo_bakup.clear();
    s.Yoruba_words.clear();
    s.Ibo_words.clear();
    s.Hausa_words.clear();
    s.MyLang_words.clear();
    s.Add_Indicator.clear();
    f.setText(Ctl::Command9, QStringLiteral("Delete"));

    // Without an entry (an empty dictionary) the window is set up as for
    // one with empty columns, so that the first entry can be added.
    const bool row = c_.goToEditedRow();
    const db::Recordset& rs = c_.rs();
    auto column = [&](const char16_t* name) { return row ? rs.text(QStringView(name)) : QString(); };
    currentEntryTexts(rs, row).copyTo(s.UPENG_TRIM, s.UPYoruba_words, s.UPIbo_words, s.UPHausa_words,
                                      s.UPMyLang_words, s.UPLess_Category, s.UPEng_desc, s.UPCatorder);

    // The enabled button tells the layouts apart: Command1 is on for update and delete, Command2
    // for the two add layouts. The next line runs second so that an add shows 0 rather than the
    // count of the entry it started from.
    if (f.enabled(Ctl::Command1)) f.setText(Ctl::No_Desc, column(u"eng_desc_count"));
    if (s.Add_Indicator_test == u"YES" || f.enabled(Ctl::Command2)) f.setText(Ctl::No_Desc, QStringLiteral("0"));
    const QString english = column(u"English");
    // Only a blank box is filled, so English already typed survives when the window becomes active
    // again. In the add layouts Command1 is off and a blank box stays blank.
    if (vb::Trim(f.text(Ctl::English_dummy)).isEmpty() && f.enabled(Ctl::Command1))
        f.setText(Ctl::English_dummy, english);
    s.Eng_Sentence_words = vb::Trim(english);
    // These come from the boxes, not the row, so edits not yet saved are included: " Omi " becomes
    // "omi".
    s.Yoruba_words = lowTrim(f.text(Ctl::txtYoruba));
    s.Ibo_words = lowTrim(f.text(Ctl::txtIbo));
    s.Hausa_words = lowTrim(f.text(Ctl::txtHausa));
    s.MyLang_words = lowTrim(f.text(Ctl::txtMylang));

    const QString category = column(u"Lession_Category");
    // A blank category leaves the combo value alone, while the category box below gets the
    // placeholder.
    if (!vb::Trim(category).isEmpty()) f.comboValue = category;
    s.Lession_Category_words = shownCategory(category);
    f.setText(Ctl::txtLession_Category, s.Lession_Category_words);
    s.catorder = shownSortOrder(column(u"Cat_order"));
    f.setText(Ctl::txtCat_order, s.catorder);
    s.Eng_desc = lowTrim(f.text(Ctl::txtEnglish_desc));
    f.setText(Ctl::DataCombo1, QString());

    const ShownEntryCopy& m = c_.main;
    // The snapshot's texts are taken over as stored, without the lower-casing applied above.
    if (vb::Trim(english).isEmpty()) s.Eng_Sentence_words = m.GVENG_TRIM;
    if (s.Yoruba_words.isEmpty()) s.Yoruba_words = m.GVYoruba_words;
    if (s.Ibo_words.isEmpty()) s.Ibo_words = m.GVIbo_words;
    if (s.Hausa_words.isEmpty()) s.Hausa_words = m.GVHausa_words;
    if (s.MyLang_words.isEmpty()) s.MyLang_words = m.GVMyLang_words;
    if (s.Eng_desc.isEmpty()) s.Eng_desc = m.GVEng_desc;
}

void EditActivation::Command10_Click() {
    const ShownEntryCopy& m = c_.main;
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    if (m.GV_CopyADD != u"YES") return;
    // An update takes over the translations, description and category; an add takes only the
    // English, because its other entry boxes are hidden.
    if (f.enabled(Ctl::Command1)) {
        f.putText(Ctl::txtIbo, m.GVIbo_words);
        f.putText(Ctl::txtYoruba, m.GVYoruba_words);
        f.putText(Ctl::txtHausa, m.GVHausa_words);
        f.setText(Ctl::txtEnglish_desc, m.GVEng_desc);
        s.Lession_Category_words = m.GVLess_Category;
        f.setText(Ctl::DataCombo1, m.GVLess_Category);
        s.Eng_desc = m.GVEng_desc;
        // The kept entry's category: after an add the current row is the new
        // entry, whose own category is only the placeholder.
        f.setText(Ctl::txtLession_Category, m.GVLess_Category);
        f.comboValue = m.GVLess_Category;
    } else {
        f.setText(Ctl::English_dummy, m.GVENG_TRIM);
    }
}

void EditActivation::DataCombo1_GotFocus() { c_.data.reopenCategories(); }

void EditActivation::DataCombo1_LostFocus() {
    const QString t = c_.form.text(Ctl::DataCombo1);
    // An empty combo means nothing was picked, since Form_Activate empties it, so the category box
    // keeps its text.
    if (!t.isEmpty()) c_.form.setText(Ctl::txtLession_Category, t);
}

void EditActivation::txtEnglish_LostFocus() {
    if (vb::Trim(c_.form.text(Ctl::txtEnglish)).isEmpty()) {
        c_.ui.MsgBox(QStringLiteral("You MUST enter a value for English to proceed with this process"), mb::Exclamation,
                     QStringLiteral("UPDATE/ADD Data"));
        return;
    }
    // Reached only when the box has text; a blank one returns above with the row's pending changes
    // untouched.
    c_.rs().CancelUpdate();
}

}  // namespace orv::editing
