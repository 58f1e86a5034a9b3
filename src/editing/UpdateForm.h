#pragma once

#include <QString>
#include <array>
#include <functional>

namespace orv {

struct UpdateState;
class Ui;
namespace db {
class Recordset;
}

namespace editing {

// The controls of the maintenance window `Update` as plain data: texts,
// enabled, visible and locked states, captions and the sizes the layouts set
// (in twips). The engines work on this model and never on widgets; the
// window mirrors it on screen and hands typed text back through setText, so
// that the change rules run whoever writes a box.
enum class Ctl : int {
    // text boxes
    English_dummy,
    txtEnglish,
    txtEnglish_desc,
    txtYoruba,
    txtIbo,
    txtHausa,
    txtMylang,
    txtLession_Category,
    txtCat_order,
    No_Desc,
    DataCombo1,
    // buttons
    Command1,   // "Update" (the save); "DELETE" in the delete layout
    Command2,   // "Add"
    Command6,   // "Cancel"
    Command9,   // "Delete" (never enabled)
    Command10,  // "Load Copy"
    Command11,  // "File Number" (hidden)
    Command13,  // keyboards: Yoruba
    Command3,   // Igbo
    Command4,   // Hausa
    Command5,   // MyLang
    Command7,   // English
    Command8,   // English description
    // media buttons
    Option1,
    Option2,
    Option3,
    Option4,
    Option5,
    Option6,
    Option7,
    Option8,
    Option9,
    Option10,
    Option11,
    Option12,
    Option13,
    Option14,
    Option15,
    // labels
    Label1,
    Label2,
    lblFieldLabel0,
    lblFieldLabel1,
    lblFieldLabel2,
    lblFieldLabel3,
    lblFieldLabel4,
    lblFieldLabel5,
    lblFieldLabel6,
    lblFieldLabel7,
    Count
};

QString ctlName(Ctl c);
bool isTextBox(Ctl c);

struct ControlState {
    QString text;  // box text or caption
    bool enabled = true;
    bool visible = true;
    bool locked = false;
    int top = -1, left = -1, height = -1;  // twips; -1 = as designed
};

class UpdateForm {
public:
    // The model of a freshly loaded window (design state). `state` and `ui`
    // serve the change rules of English_dummy and the translation boxes.
    UpdateForm(UpdateState& state, Ui& ui);

    const ControlState& operator[](Ctl c) const { return ctl_[size_t(c)]; }

    QString text(Ctl c) const { return ctl_[size_t(c)].text; }
    // Writes a box (its change rules run, as for typing) or a caption.
    void setText(Ctl c, const QString& text);
    // Writes a box without its change rules: stored text being shown and the
    // save's own normalising are not typing.
    void putText(Ctl c, const QString& text);
    void setEnabled(Ctl c, bool on);
    void setVisible(Ctl c, bool on);
    void setLocked(Ctl c, bool on);
    void setTop(Ctl c, int twips);
    void setLeft(Ctl c, int twips);
    void setHeight(Ctl c, int twips);
    bool enabled(Ctl c) const { return ctl_[size_t(c)].enabled; }
    bool visible(Ctl c) const { return ctl_[size_t(c)].visible; }
    bool locked(Ctl c) const { return ctl_[size_t(c)].locked; }

    int width = 10560;  // twips
    int height = 8280;
    void setSize(int widthTwips, int heightTwips);

    // The category combo's bound value, apart from its displayed text.
    QString comboValue;

    // Shows the current row's columns in the bound boxes (txtEnglish,
    // txtEnglish_desc, the four translations, category and sort order). The
    // boxes mirror the row; nothing typed into them reaches the row by
    // itself.
    void showRow(const db::Recordset& rs);

    // Called after every change, with the control that changed (the window
    // refreshes that widget).
    std::function<void(Ctl)> changed;

private:
    void notify(Ctl c);
    // Sets one property of a control and tells the window.
    template <class T>
    void assign(Ctl c, T ControlState::*property, T value) {
        ctl_[size_t(c)].*property = value;
        notify(c);
    }
    void applyEnglishRule();
    UpdateState& state_;
    Ui& ui_;
    std::array<ControlState, size_t(Ctl::Count)> ctl_;
    bool inRule_ = false;
};

}  // namespace editing
}  // namespace orv
