/*
 * Holds the maintenance window's controls as plain data and runs the change rules when a box is
 * written. setText is the way in for typing and pads: translations are tidied, and a changed
 * English word with an apostrophe is turned back. putText and showRow store text without these
 * rules. Each change is reported through changed, which the window uses to redraw one widget.
 */
#include "editing/UpdateForm.h"

#include "editing/TranslationFieldRules.h"
#include "editing/UpdateState.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::editing {

namespace {

// The rows are found by the value of Ctl, so inserting a control there needs a row at the same
// place here; otherwise the names and captions after it shift.
struct CtlInfo {
    const char* name;
    const char* caption;
    bool visible;
};

// Names and design captions, in the order of Ctl.
constexpr std::array<CtlInfo, size_t(Ctl::Count)> kInfo{{
    {"English_dummy", "", true},
    {"txtEnglish", "", true},
    {"txtEnglish_desc", "", true},
    {"txtYoruba", "", true},
    {"txtIbo", "", true},
    {"txtHausa", "", true},
    {"txtMylang", "", true},
    {"txtLession_Category", "", true},
    {"txtCat_order", "", true},
    {"No_Desc", "", true},
    {"DataCombo1", "", true},
    {"Command1", "Update", true},
    {"Command2", "Add", true},
    {"Command6", "Cancel", true},
    {"Command9", "Delete", true},
    {"Command10", "Load Copy", true},
    {"Command11", "File Number", false},
    {"Command13", "K", true},
    {"Command3", "K", true},
    {"Command4", "K", true},
    {"Command5", "K", true},
    {"Command7", "K", true},
    {"Command8", "K", true},
    {"Option1", "", true},
    {"Option2", "", true},
    {"Option3", "", true},
    {"Option4", "Option4", true},
    {"Option5", "", true},
    {"Option6", "", true},
    {"Option7", "", true},
    {"Option8", "", true},
    {"Option9", "", true},
    {"Option10", "", true},
    {"Option11", "", true},
    {"Option12", "", true},
    {"Option13", "", true},
    {"Option14", "", true},
    {"Option15", "", true},
    {"Label1", "New Category", true},
    {"Label2", "No_Desc", true},
    {"lblFieldLabel0", "English (V1)", true},
    {"lblFieldLabel1", "Yoruba (V2)", true},
    {"lblFieldLabel2", "Igbo (V3)", true},
    {"lblFieldLabel3", "Hausa (V4)", true},
    {"lblFieldLabel4", "Other Lang", true},
    {"lblFieldLabel5", "Eng_Desc/ Comments", true},
    {"lblFieldLabel6", "Current Category", true},
    {"lblFieldLabel7", "Category Sort Order", true},
}};

const QString kEnglishApostropheNotice =
    QStringLiteral(" Please DELETE and then ADD DATA to update English word/phrases with APOSTROPHE");

int noticesPerPair(Ctl c) { return c == Ctl::txtHausa ? 1 : 2; }

}  // namespace

QString ctlName(Ctl c) { return QString::fromLatin1(kInfo[size_t(c)].name); }

// Holds because the boxes come first in Ctl, with DataCombo1 as the last of them.
bool isTextBox(Ctl c) { return int(c) <= int(Ctl::DataCombo1); }

UpdateForm::UpdateForm(UpdateState& state, Ui& ui) : state_(state), ui_(ui) {
    for (size_t i = 0; i < ctl_.size(); ++i) {
        ctl_[i].text = QString::fromLatin1(kInfo[i].caption);
        ctl_[i].visible = kInfo[i].visible;
    }
}

void UpdateForm::notify(Ctl c) {
    // Without a listener the model still works, which the window needs while it is being built.
    if (changed) changed(c);
}

void UpdateForm::setText(Ctl c, const QString& text) {
    ControlState& s = ctl_[size_t(c)];
    if (c == Ctl::txtYoruba || c == Ctl::txtIbo || c == Ctl::txtHausa) {
        // The rules judge what this change brought to the box's text.
        const TidiedText t = tidyTranslation(text, noticesPerPair(c), s.text);
        s.text = t.text;
        // Sent even when the tidied text equals the old one: the widget still shows what was typed
        // and must be set back.
        notify(c);
        // The text is stored and shown before the first message box holds things up. One pair of
        // apostrophes gives two notices for Yoruba or Igbo, one for Hausa.
        for (int i = 0; i < t.apostropheNotices; ++i) ui_.MsgBox(kTwoApostrophesNotice, mb::OKOnly);
        return;
    }
    if (s.text == text) return;
    s.text = text;
    notify(c);
    if (c == Ctl::English_dummy) applyEnglishRule();
}

void UpdateForm::putText(Ctl c, const QString& text) {
    ControlState& s = ctl_[size_t(c)];
    if (s.text == text) return;
    s.text = text;
    notify(c);
}

// An English text with an apostrophe can only come in through the add: a
// changed English in the other layouts goes back to the stored one.
void UpdateForm::applyEnglishRule() {
    // The setText calls below lead back here; the flag stops the rule from running inside itself.
    if (inRule_) return;
    const QString t = text(Ctl::English_dummy);
    // UPENG_TRIM is the English to fall back to. A text equal to it passes even with an
    // apostrophe.
    if (!enabled(Ctl::Command1) || t == state_.UPENG_TRIM || !t.contains(u'\'')) return;
    inRule_ = true;
    // With "dog" stored and "dog's" typed, the box shows "dogs" while the notice is up and then
    // returns to "dog".
    setText(Ctl::English_dummy, QString(t).remove(u'\''));
    ui_.MsgBox(kEnglishApostropheNotice, mb::OKOnly);
    setText(Ctl::English_dummy, state_.UPENG_TRIM);
    inRule_ = false;
}

void UpdateForm::setEnabled(Ctl c, bool on) { assign(c, &ControlState::enabled, on); }
void UpdateForm::setVisible(Ctl c, bool on) { assign(c, &ControlState::visible, on); }
void UpdateForm::setLocked(Ctl c, bool on) { assign(c, &ControlState::locked, on); }
void UpdateForm::setTop(Ctl c, int twips) { assign(c, &ControlState::top, twips); }
void UpdateForm::setLeft(Ctl c, int twips) { assign(c, &ControlState::left, twips); }
void UpdateForm::setHeight(Ctl c, int twips) { assign(c, &ControlState::height, twips); }

void UpdateForm::setSize(int widthTwips, int heightTwips) {
    width = widthTwips;
    height = heightTwips;
    // Ctl::Count names no control; here it tells the window that its size changed.
    notify(Ctl::Count);
}

void UpdateForm::showRow(const db::Recordset& rs) {
    static const std::array<std::pair<Ctl, const char16_t*>, 8> bound{{
        {Ctl::txtEnglish, u"English"},
        {Ctl::txtEnglish_desc, u"English_desc"},
        {Ctl::txtYoruba, u"Yoruba"},
        {Ctl::txtIbo, u"Ibo"},
        {Ctl::txtHausa, u"Hausa"},
        {Ctl::txtMylang, u"MyLang"},
        {Ctl::txtLession_Category, u"Lession_Category"},
        {Ctl::txtCat_order, u"Cat_order"},
    }};
    const bool row = rs.hasCurrent();
    // Without a current row the boxes are emptied, so no earlier row stays visible. putText keeps
    // the rules from altering stored text or raising notices.
    for (const auto& [c, column] : bound) putText(c, row ? rs.text(QStringView(column)) : QString());
}

}  // namespace orv::editing
