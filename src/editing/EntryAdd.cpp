#include "editing/EntryAdd.h"

#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryDefaults.h"
#include "entryview/ShownEntryCopy.h"
#include "editing/EntryChecks.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "text/KeyWriters.h"
#include "text/TextRoutines.h"

namespace orv::editing {

namespace {

const QString kDuplicate =
    QStringLiteral("You have entered a data that already exist in the database; please RE-ENTER a new data.");

QString lowTrim(const QString& s) { return vb::Trim(vb::LCase(s)); }

QString spaced(QString s) { return lowTrim(text::Space_Markers(s)); }

}  // namespace

void EntryAdd::applyAfterAddLayout(UpdateForm& f) {
    f.setEnabled(Ctl::Command9, false);
    f.setVisible(Ctl::Command9, true);
    f.setEnabled(Ctl::Command10, true);
    f.setEnabled(Ctl::Command1, true);
    f.setEnabled(Ctl::Command2, false);
    f.setEnabled(Ctl::English_dummy, false);
    f.setEnabled(Ctl::Command6, false);
    for (Ctl c :
         {Ctl::txtEnglish_desc, Ctl::txtHausa, Ctl::txtCat_order, Ctl::txtIbo, Ctl::txtMylang, Ctl::txtYoruba,
          Ctl::No_Desc, Ctl::txtLession_Category, Ctl::lblFieldLabel1, Ctl::lblFieldLabel2, Ctl::lblFieldLabel3,
          Ctl::lblFieldLabel4, Ctl::lblFieldLabel5, Ctl::lblFieldLabel6, Ctl::lblFieldLabel7, Ctl::Label1, Ctl::Label2})
        f.setVisible(c, true);
    for (Ctl c : {Ctl::Command13, Ctl::Command3, Ctl::Command4, Ctl::Command5, Ctl::Command8}) {
        f.setEnabled(c, true);
        f.setVisible(c, true);
    }
    f.setEnabled(Ctl::Command7, false);
    f.setVisible(Ctl::Command7, true);
    for (Ctl c : {Ctl::Option1, Ctl::Option2, Ctl::Option3, Ctl::Option4, Ctl::Option5, Ctl::Option6, Ctl::Option7,
                  Ctl::Option8, Ctl::Option9}) {
        f.setEnabled(c, true);
        f.setVisible(c, true);
    }
    for (Ctl c : {Ctl::Option10, Ctl::Option11, Ctl::Option12, Ctl::Option13, Ctl::Option14, Ctl::Option15})
        f.setVisible(c, true);
    f.setVisible(Ctl::DataCombo1, true);
    f.setEnabled(Ctl::DataCombo1, true);
    f.setHeight(Ctl::English_dummy, 960);
    for (Ctl c : {Ctl::Command1, Ctl::Command2, Ctl::Command6, Ctl::Command10}) f.setTop(c, 7350);
    f.setTop(Ctl::Command7, 360);
    f.setLeft(Ctl::Command7, 9390);
    f.setSize(10560, 8280);
    f.setText(Ctl::txtLession_Category, QStringLiteral("no_category_setup"));
    for (Ctl c : {Ctl::txtEnglish_desc, Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa, Ctl::txtMylang})
        f.setText(c, QString());
    f.setText(Ctl::txtCat_order, QStringLiteral("1"));
    f.setText(Ctl::DataCombo1, QString());
}

// The add as named steps: the checks (which refuse before anything is
// written), then in one transaction the row with its sound paths and its
// English key, then the question and the after-add layout.
EntryAdd::Result EntryAdd::Command2_Click() {
    UpdateState& s = c_.st;
    s.Add_Process_test = QStringLiteral("YES");
    s.Yoruba_words.clear();
    s.Ibo_words.clear();
    s.Hausa_words.clear();

    const std::optional<QString> english = checkEntry();
    if (!english) return Result::Refused;
    takeTranslations();
    const QString description = QStringLiteral("#1# ") + *english;
    if (!writeEntry(*english, description)) return Result::Failed;
    c_.data.reopenCategories();
    c_.form.showRow(c_.rs());
    askTranslationEntry();
    afterAdd(description);
    return Result::Added;
}

// The checks, in the order the user meets their messages: the typed English
// loses its punctuation and its capitals, then the checks the save shares,
// then that the English is new. Returns the English to store, or nothing
// after a refusal (its message shown).
std::optional<QString> EntryAdd::checkEntry() {
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    Ui& ui = c_.ui;
    QString typed = f.text(Ctl::English_dummy);
    f.setText(Ctl::English_dummy, text::removeallpunctuation(typed));
    if (editing::refused(ui, editing::lengthRefusal(QStringLiteral("English"), f.text(Ctl::English_dummy),
                                                    editing::Wording::Add)))
        return std::nullopt;
    f.setText(Ctl::English_dummy, vb::LCase(f.text(Ctl::English_dummy)));
    if (editing::refused(ui, editing::categoryRefusal(f, editing::Wording::Add))) return std::nullopt;
    c_.rs().CancelUpdate();
    const QString E = lowTrim(f.text(Ctl::English_dummy));
    s.Lession_Category_words = lowTrim(f.text(Ctl::txtLession_Category));
    s.cat_order_num = qint16(editing::sortOrder(f.text(Ctl::txtCat_order)));
    if (editing::refused(ui, editing::englishRefusal(E))) return std::nullopt;
    if (E == c_.main.GVENG_TRIM) {
        ui.MsgBox(QStringLiteral("Enter a different English word/Sentence/Phrase"), mb::Exclamation,
                  editing::kToolTitle);
        return std::nullopt;
    }
    if (c_.data.connection().scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English = ?"), {E}).toInt() >
        0) {
        ui.MsgBox(kDuplicate, mb::Exclamation, QStringLiteral("Error"));
        return std::nullopt;
    }
    return E;
}

// Copy/Add takes the copied entry's translations; a plain Add starts without
// any, so that no other entry's texts are stored under it.
void EntryAdd::takeTranslations() {
    UpdateState& s = c_.st;
    const ShownEntryCopy& m = c_.main;
    if (copyTranslations) {
        s.Yoruba_words = spaced(m.GVYoruba_words);
        s.Ibo_words = spaced(m.GVIbo_words);
        s.Hausa_words = spaced(m.GVHausa_words);
        s.MyLang_words = spaced(m.GVMyLang_words);
    } else {
        s.MyLang_words.clear();
    }
}

// The row and its English key in one transaction.
// Returns false after a failure: nothing stays, and the entry list shows the
// entry it showed before.
bool EntryAdd::writeEntry(const QString& E, const QString& description) {
    UpdateState& s = c_.st;
    db::Recordset& rs = c_.rs();
    const qint64 before = c_.currentEngID();
    try {
        db::Transaction tx(c_.data.connection());
        const qint64 id = addRow(E, description);
        QString key = E;
        text::Store_English_Search(key, rs, s);
        tx.commit();
        s.editedEngID = id;
        return true;
    } catch (const AppError& e) {
        // Nothing stays: the transaction is rolled back; the entry list
        // forgets the new row and shows the entry it showed before.
        rs.CancelUpdate();
        rs.Requery();
        if (before) {
            try {
                rs.setBookmark(before);
            } catch (const AppError&) {
            }
        }
        if (e.number() == err::Unspecified)
            c_.ui.MsgBox(kDuplicate, mb::Exclamation, QStringLiteral("Error"));
        else
            c_.ui.MsgBox(QStringLiteral("%1 DESC %2").arg(e.number()).arg(e.description()), mb::Exclamation,
                         QStringLiteral("Error"));
        return false;
    }
}

// The new row, then its sound paths, which name its EngID. Returns the EngID.
qint64 EntryAdd::addRow(const QString& E, const QString& description) {
    const UpdateState& s = c_.st;
    db::Recordset& rs = c_.rs();
    rs.AddNew();
    rs.setValue(u"English", E);
    rs.setValue(u"Yoruba", s.Yoruba_words);
    rs.setValue(u"Ibo", s.Ibo_words);
    rs.setValue(u"Hausa", s.Hausa_words);
    rs.setValue(u"MyLang", s.MyLang_words);
    rs.setValue(u"Lession_Category", s.Lession_Category_words);
    rs.setValue(u"English_desc", description);
    rs.setValue(u"Cat_order", int(s.cat_order_num));
    rs.setValue(u"eng_desc_count", 1);
    rs.setValue(u"ptag", int(E.size()));
    rs.Update();
    const qint64 id = rs.value(u"EngID").toLongLong();
    const QStringList columns = defaultSoundColumns();
    const QVariantList paths = defaultSoundPaths(id);
    for (int i = 0; i < columns.size(); ++i) rs.setValue(columns[i], paths[i]);
    rs.Update();
    return id;
}

// The choice between a translation entry and VovuRerez Information, asked
// once the entry is stored.
void EntryAdd::askTranslationEntry() {
    const int answer = c_.ui.MsgBox(
        QStringLiteral("Data Loaded Successfully, Select YES for Language Translation Data Format or NO for VovuRerez "
                       "Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data entry will not be allowed. "
                       "Multi-Media Data entry e.g. food recipe in word file or pictures and Video data are always "
                       "allowed either way."),
        mb::YesNo | mb::Question, QStringLiteral("Data Maintenance"));
    if (answer == mb::Yes) {
        c_.st.Lifestyle_info = QStringLiteral("NO");
        return;
    }
    c_.st.Lifestyle_info = QStringLiteral("YES");
    for (Ctl c : {Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa}) c_.form.setEnabled(c, false);
}

// The after-add layout over the new entry, whose save is next.
void EntryAdd::afterAdd(const QString& description) {
    UpdateState& s = c_.st;
    applyAfterAddLayout(c_.form);
    for (QString* t : {&s.UPENG_TRIM, &s.UPYoruba_words, &s.UPIbo_words, &s.UPHausa_words, &s.UPMyLang_words,
                       &s.UPLess_Category, &s.UPEng_desc, &s.UPCatorder})
        t->clear();
    s.Add_Indicator = QStringLiteral("YES");
    s.Add_Indicator_test = QStringLiteral("YES");
    c_.main.Rec_add_Indicator = QStringLiteral("YES");
    c_.form.setText(Ctl::txtEnglish_desc, description);
}

bool Add_English_Record(db::Recordset& rs, const QString& english) {
    if (vb::Trim(english).isEmpty()) return false;
    rs.CancelUpdate();
    rs.AddNew();
    rs.setValue(u"English", english);
    return true;
}

}  // namespace orv::editing
