#include "editing/EntryAdd.h"

#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryDefaults.h"
#include "dictionary/MainState.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "text/KeyWriters.h"
#include "text/TextRoutines.h"

namespace orv {

namespace {

const QString kTool = QStringLiteral("Orvanti Teaching Tool");
const QString kDuplicate =
    QStringLiteral("You have entered a data that already exist in the database; please RE-ENTER a new data.");

QString lowTrim(const QString& s) { return vb::Trim(vb::LCase(s)); }

QString spaced(QString s) { return lowTrim(text::Space_Markers(s)); }

// A sort order must be a whole number that fits the column.
std::optional<AppError> badSortOrder(const QString& text) {
    bool ok = false;
    const qlonglong v = vb::Trim(text).toLongLong(&ok);
    if (!ok) return AppError(err::TypeMismatch, QStringLiteral("Update"), QStringLiteral("Type mismatch"));
    if (v < -32768 || v > 32767) return AppError(6, QStringLiteral("Update"), QStringLiteral("Overflow"));
    return std::nullopt;
}

}  // namespace

bool EntryAdd::refuse(const QString& message, int style, const QString& title) {
    c_.ui.MsgBox(message, style, title);
    return false;
}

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

EntryAdd::Result EntryAdd::Command2_Click() {
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    MainState& m = c_.main;
    db::Recordset& rs = c_.rs();

    s.Add_Process_test = QStringLiteral("YES");
    s.Yoruba_words.clear();
    s.Ibo_words.clear();
    s.Hausa_words.clear();

    // Checks first: nothing is written before every one has passed.
    QString typed = f.text(Ctl::English_dummy);
    f.setText(Ctl::English_dummy, text::removeallpunctuation(typed));
    const qsizetype length = f.text(Ctl::English_dummy).size();
    if (length > 254) {
        refuse(QStringLiteral("English Data Length of %1 is longer than expected 254 characters. Please TRIM data")
                   .arg(length),
               mb::Exclamation, kTool);
        return Result::Refused;
    }
    f.setText(Ctl::English_dummy, vb::LCase(f.text(Ctl::English_dummy)));
    if (vb::Trim(f.text(Ctl::txtLession_Category)).isEmpty()) {
        refuse(QStringLiteral("Enter value for: Current Category"), mb::OKOnly, {});
        return Result::Refused;
    }
    if (vb::Trim(f.text(Ctl::txtCat_order)).isEmpty()) {
        refuse(QStringLiteral("Enter value for: Category Sort Order"), mb::OKOnly, {});
        return Result::Refused;
    }
    if (const auto bad = badSortOrder(f.text(Ctl::txtCat_order))) {
        refuse(QStringLiteral("%1 DESC %2").arg(bad->number()).arg(bad->description()), mb::Exclamation,
               QStringLiteral("Error"));
        return Result::Refused;
    }
    rs.CancelUpdate();
    const QString E = lowTrim(f.text(Ctl::English_dummy));
    const QString category = lowTrim(f.text(Ctl::txtLession_Category));
    s.Lession_Category_words = category;
    s.cat_order_num = qint16(vb::Trim(f.text(Ctl::txtCat_order)).toInt());
    if (E.isEmpty()) {
        refuse(QStringLiteral("You MUST enter an English word/Sentence/Phrase"), mb::Exclamation,
               QStringLiteral("UPDATE/ADD Data"));
        return Result::Refused;
    }
    if (E == m.GVENG_TRIM) {
        refuse(QStringLiteral("Enter a different English word/Sentence/Phrase"), mb::Exclamation, kTool);
        return Result::Refused;
    }
    db::Connection& conn = c_.data.connection();
    if (conn.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English = ?"), {E}).toInt() > 0) {
        refuse(kDuplicate, mb::Exclamation, QStringLiteral("Error"));
        return Result::Refused;
    }

    // Copy/Add takes the copied entry's translations; a plain Add starts
    // without any, so that no other entry's texts are stored under it.
    if (copyTranslations) {
        s.Yoruba_words = spaced(m.GVYoruba_words);
        s.Ibo_words = spaced(m.GVIbo_words);
        s.Hausa_words = spaced(m.GVHausa_words);
        s.MyLang_words = spaced(m.GVMyLang_words);
    } else {
        s.MyLang_words.clear();
    }
    const QString description = QStringLiteral("#1# ") + E;

    const qint64 before = c_.currentEngID();
    qint64 id = 0;
    try {
        db::Transaction tx(conn);
        rs.AddNew();
        rs.setValue(u"English", E);
        rs.setValue(u"Yoruba", s.Yoruba_words);
        rs.setValue(u"Ibo", s.Ibo_words);
        rs.setValue(u"Hausa", s.Hausa_words);
        rs.setValue(u"MyLang", s.MyLang_words);
        rs.setValue(u"Lession_Category", category);
        rs.setValue(u"English_desc", description);
        rs.setValue(u"Cat_order", int(s.cat_order_num));
        rs.setValue(u"eng_desc_count", 1);
        rs.setValue(u"ptag", int(E.size()));
        rs.Update();
        id = rs.value(u"EngID").toLongLong();
        const QStringList columns = defaultSoundColumns();
        const QVariantList paths = defaultSoundPaths(id);
        for (int i = 0; i < columns.size(); ++i) rs.setValue(columns[i], paths[i]);
        rs.Update();
        QString key = E;
        text::Store_English_Search(key, rs, s);
        tx.commit();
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
        return Result::Failed;
    }
    s.editedEngID = id;
    c_.data.reopenCategories();
    f.showRow(rs);

    const int answer = c_.ui.MsgBox(
        QStringLiteral("Data Loaded Successfully, Select YES for Language Translation Data Format or NO for VovuRerez "
                       "Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data entry will not be allowed. "
                       "Multi-Media Data entry e.g. food recipe in word file or pictures and Video data are always "
                       "allowed either way."),
        mb::YesNo | mb::Question, QStringLiteral("Data Maintenance"));
    if (answer == mb::Yes) {
        s.Lifestyle_info = QStringLiteral("NO");
    } else {
        s.Lifestyle_info = QStringLiteral("YES");
        for (Ctl c : {Ctl::txtYoruba, Ctl::txtIbo, Ctl::txtHausa}) f.setEnabled(c, false);
    }

    applyAfterAddLayout(f);
    s.UPENG_TRIM.clear();
    s.UPYoruba_words.clear();
    s.UPIbo_words.clear();
    s.UPHausa_words.clear();
    s.UPMyLang_words.clear();
    s.UPLess_Category.clear();
    s.UPEng_desc.clear();
    s.UPCatorder.clear();
    s.Add_Indicator = QStringLiteral("YES");
    s.Add_Indicator_test = QStringLiteral("YES");
    m.Rec_add_Indicator = QStringLiteral("YES");
    f.setText(Ctl::txtEnglish_desc, description);
    return Result::Added;
}

bool Add_English_Record(db::Recordset& rs, const QString& english) {
    if (vb::Trim(english).isEmpty()) return false;
    rs.CancelUpdate();
    rs.AddNew();
    rs.setValue(u"English", english);
    return true;
}

}  // namespace orv
