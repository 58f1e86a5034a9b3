#include "editing/EntrySave.h"

#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryDefaults.h"
#include "entryview/ShownEntryCopy.h"
#include "media/ImportChoice.h"
#include "dictionary/TranslationPrompts.h"
#include "editing/EntryChecks.h"
#include "editing/EntryRowCheck.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "reverse/HeldNotices.h"
#include "reverse/ReverseRows.h"
#include "reverse/ReverseUpkeep.h"
#include "text/KeyWriters.h"
#include "text/TextRoutines.h"

namespace orv::editing {

namespace {

// What the upkeep sees when the stored entry keeps its English and loses its
// Yoruba, Igbo and Hausa texts, and its user's-language text becomes `mylang`.
reverse::EntryChange translationsDropped(const db::Recordset& rs, const QString& mylang) {
    reverse::EntryChange change;
    change.englishBefore = rs.text(u"English");
    change.english = change.englishBefore;
    change.yoruba.before = rs.text(u"Yoruba");
    change.ibo.before = rs.text(u"Ibo");
    change.hausa.before = rs.text(u"Hausa");
    change.mylang = reverse::TextChange{rs.text(u"MyLang"), mylang};
    return change;
}

const QString& kTool = editing::kToolTitle;
const QString kUpdateAdd = QStringLiteral("UPDATE/ADD Data");
const QString kMaintenance = QStringLiteral("Data Maintenance");

QString lowTrim(const QString& s) { return vb::Trim(vb::LCase(s)); }
QString spaced(QString s) { return lowTrim(text::Space_Markers(s)); }

// The three translation boxes with their words in the messages.
struct Translation {
    Lang lang;
    Ctl box;
    const char* word;
};
constexpr Translation kYoruba{Lang::Yoruba, Ctl::txtYoruba, "YORUBA"};
constexpr Translation kIbo{Lang::Ibo, Ctl::txtIbo, "IBO"};
constexpr Translation kHausa{Lang::Hausa, Ctl::txtHausa, "HAUSA"};

// Shows the upkeep's notices as message boxes where no information window
// is installed.
class MessageBoxPrompts : public TranslationPrompts {
public:
    explicit MessageBoxPrompts(Ui& ui) : ui_(ui) {}
    void info(const QString& message, const PromptAudio&) override {
        ui_.MsgBox(message, mb::OKOnly, QStringLiteral("Language Translation Information"));
    }
    std::optional<QString> choice(const QString&, const PromptAudio&) override { return std::nullopt; }

private:
    Ui& ui_;
};

// A content between "<" and ">" must be a number of three or four
// characters with a "." inside it.
std::optional<QString> contentFault(const QString& content) {
    bool numeric = false;
    content.toDouble(&numeric);
    if (!numeric) return QStringLiteral("Please enter NUMERIC data between the <> brackets for %1 data:  ");
    if (content.size() > 4)
        return QStringLiteral(
            "Please reduce the length of the  NUMERIC data to 4 digits including the decimal indicator for %1 data:  ");
    if (content.size() < 3)
        return QStringLiteral(
            "Please Ensure the length of the  NUMERIC data is either 3 or 4 digits including the decimal indicator for "
            "%1 data:  ");
    if (content.startsWith(u'.') || content.endsWith(u'.'))
        return QStringLiteral("Please Enter a decimal indicator BETWEEN the numerals e.g. 1.1 for %1 data:  ");
    if (!content.contains(u'.'))
        return QStringLiteral("Please Enter a decimal indicator in the NUMERIC data e.g. 1.1 for %1 data:  ");
    return std::nullopt;
}

}  // namespace

std::optional<PrefixRefusal> checkTranslationPrefixes(const QString& text, const QString& description,
                                                      const QString& word, bool walk) {
    QStringList contents;
    if (walk && text.contains(u'>')) {
        QString R = text;
        while (R.contains(u'>')) {
            const qsizetype g = vb::InStr(R, u">");
            const qsizetype l = vb::InStr(R, u"<");
            // A ">" before any "<" leaves no content to take.
            if (g - 2 < 0)
                return PrefixRefusal{QStringLiteral("Generic Error Detected, Please Check use of Bracket <> "
                                                    "and other Formats "),
                                     true};
            const QString content = vb::Mid(R, l + 1, g - 2);
            if (const auto fault = contentFault(content))
                return PrefixRefusal{fault->arg(word) + u'<' + content + u'>'};
            contents << content;
            const QString T = vb::Mid(R, g + 1);
            R = T.contains(u'>') && T.contains(u'<') ? vb::Mid(T, vb::InStr(T, u"<")) : T;
        }
    }
    if (text.count(u'<') != text.count(u'>'))
        return PrefixRefusal{
            QStringLiteral(" PLEASE ADD/REMOVE extra < or > Bracket appropriately to %1 Data").arg(word)};
    for (const QString& content : contents) {
        const QString n = content.section(u'.', 0, 0);
        const QString mark = u'#' + n + u'#';
        if (!description.contains(mark))
            return PrefixRefusal{mark +
                                 QStringLiteral("  NOT FOUND in Eng_Desc/Comments Data, Please Enter a Valid "
                                                "Eng_Desc/Comments Number e.g. #1#, BEFORE THE DECIMAL for %1 data:  ")
                                     .arg(word) +
                                 u'<' + content + u'>'};
    }
    return std::nullopt;
}

EntrySave::EntrySave(const EditContext& c, TranslationPrompts* prompts) : c_(c), prompts_(prompts) {}

EntrySave::~EntrySave() = default;

void EntrySave::write(int& counter) {
    ++counter;
    if (beforeWrite) beforeWrite(counter);
}

// The reverse upkeep of Igbo, Hausa and Yoruba, then the clean-ups, on the
// save's connection and inside its transaction. `lang` names the language
// whose upkeep is running, for the error message; -1 after it.
// The user language's upkeep runs last, so that the three languages keep
// their write numbers. Its notices are held until the save has committed.
void EntrySave::runUpkeep(const reverse::EntryChange& change, int& writes, int& lang, reverse::HeldNotices& held) {
    reverse::ReverseUpkeep upkeep(c_.data.connection(), held.prompts(), held.ui());
    upkeep.setStopError(&c_.st.Stop_error);
    for (Lang l : {Lang::Ibo, Lang::Hausa, Lang::Yoruba}) {
        lang = int(l);
        write(writes);
        upkeep.maintain(l, change);
    }
    lang = int(Lang::MyLang);
    upkeep.maintain(Lang::MyLang, change);
    lang = -1;
    write(writes);
    upkeep.cleanUp();
}

void EntrySave::showHeld(reverse::HeldNotices& held) {
    MessageBoxPrompts boxes(c_.ui);
    held.showAll(prompts_ ? *prompts_ : boxes, c_.ui);
}

// The wrap-up's media-flag defaults: "NO" in the empty flags of every
// language whose box holds text, so that the walks over missing media find
// the entry. Returns whether a flag was set.
bool EntrySave::mediaFlagDefaults() {
    db::Recordset& rs = c_.rs();
    bool set = false;
    const std::pair<Ctl, Lang> flagLangs[] = {{Ctl::txtIbo, Lang::Ibo},
                                              {Ctl::txtYoruba, Lang::Yoruba},
                                              {Ctl::txtHausa, Lang::Hausa},
                                              {Ctl::txtEnglish, Lang::English}};
    for (const auto& [c, lang] : flagLangs) {
        if (c_.form.text(c).isEmpty()) continue;
        const LanguageInfo& info = language(lang);
        for (const QString& flag : {info.soundFlag, info.dialogFlag, info.videoFlag}) {
            if (!rs.text(flag).isEmpty()) continue;
            rs.setValue(flag, QStringLiteral("NO"));
            set = true;
        }
    }
    return set;
}

EntrySave::Outcome EntrySave::Command1_Click() {
    UpdateState& s = c_.st;
    // A notice shown during the save must not make the window rebuild its
    // working copy from the half-written row.
    s.saving = true;
    struct Done {
        UpdateState& s;
        ~Done() { s.saving = false; }
    } done{s};

    pressed_ = entryBoxTexts(c_.form);
    const bool deleteLayout = c_.form.text(Ctl::Command1) == u"DELETE";
    if (!c_.goToEditedRow()) return alreadyDeleted();
    if (deleteLayout) {
        if (c_.main.DELETE_PROCESS == u"YES") return runDelete();
        // A delete layout that is no longer armed stores nothing.
        exitSteps();
        return Outcome::Closed;
    }
    return runSave();
}

// The save as named steps: the question, the checks (which refuse before
// anything is written), then in one transaction the row, its keys, the
// reverse upkeep and the media flags.
EntrySave::Outcome EntrySave::runSave() {
    if (!translationEntry()) return runVovuRerezNo();
    c_.st.Add_Process_test = QStringLiteral("NO");
    c_.main.GV_CopyADD.clear();
    if (const auto refusal = checkEntry()) return *refusal;
    return writeEntry();
}

// The choice between a translation entry and VovuRerez Information; false
// for "No" to the question.
bool EntrySave::translationEntry() {
    UpdateState& s = c_.st;
    const UpdateForm& f = c_.form;
    const bool noTranslations =
        f.text(Ctl::txtIbo).isEmpty() && f.text(Ctl::txtYoruba).isEmpty() && f.text(Ctl::txtHausa).isEmpty();
    s.error_indicator = noTranslations ? QStringLiteral("NO") : QStringLiteral("YES");
    if (noTranslations) {
        s.Lifestyle_info = QStringLiteral("YES");
        return true;
    }
    if (c_.ui.MsgBox(QStringLiteral("Select YES for Language Translation Data Update or NO for VovuRerez "
                                    "Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data will be "
                                    "removed"),
                     mb::YesNo | mb::Question, kMaintenance) != mb::Yes)
        return false;
    s.Lifestyle_info = QStringLiteral("NO");
    return true;
}

// The checks, in the order the user meets their messages. A refusal leaves
// the window open with the user's edits; the English-with-translations rule
// closes it. Nothing is written before every check has passed (but for that
// rule's own media flags).
std::optional<EntrySave::Outcome> EntrySave::checkEntry() {
    UpdateState& s = c_.st;
    const UpdateForm& f = c_.form;
    const ShownEntryCopy& m = c_.main;
    if (!translationPrefixesPass()) return refuse();
    const Edited edited = normaliseTexts();
    if (s.Add_Indicator_test == u"YES") s.Add_Indicator = QStringLiteral("YES");
    if (lengthsRefused()) return refuse();
    s.English_Update_only =
        f.text(Ctl::English_dummy) != m.GVENG_TRIM ? QStringLiteral("YES") : QStringLiteral("NO");
    if (edited.english && edited.translations && f.enabled(Ctl::Command1) && s.Add_Indicator.isEmpty())
        return refuseEnglishWithTranslations();
    tagDescription();
    if (editing::refused(c_.ui, editing::categoryRefusal(f, editing::Wording::Save))) return refuse();
    // An English the window was opened without counts as none.
    const QString english = s.Eng_Sentence_words.isEmpty() ? QString() : lowTrim(f.text(Ctl::English_dummy));
    if (editing::refused(c_.ui, editing::englishRefusal(english))) return refuse();
    return std::nullopt;
}

// The edited entry is no longer stored: the window closes.
EntrySave::Outcome EntrySave::alreadyDeleted() {
    c_.ui.MsgBox(QStringLiteral("Data already DELETED and will NOT be displayed next time you Reload the database "),
                 mb::Exclamation, kTool);
    exitSteps();
    return Outcome::Closed;
}

EntrySave::Outcome EntrySave::refuse() {
    exitSteps();
    return Outcome::Open;
}

// The translations spaced around their marks, a lone trailing ">" dropped,
// and their sense tags checked.
bool EntrySave::translationPrefixesPass() {
    UpdateForm& f = c_.form;
    for (const Translation& t : {kYoruba, kIbo, kHausa}) f.putText(t.box, spaced(f.text(t.box)));
    for (const Translation& t : {kYoruba, kHausa, kIbo}) {
        const QString text = f.text(t.box);
        const qsizetype g = text.indexOf(u'>');
        if (g >= 0 && g == text.size() - 1) f.putText(t.box, QString());
    }
    for (const Translation& t : {kYoruba, kIbo, kHausa}) {
        if (const auto r =
                checkTranslationPrefixes(f.text(t.box), f.text(Ctl::txtEnglish_desc), QString::fromLatin1(t.word))) {
            c_.ui.MsgBox(r->message, mb::Exclamation, r->generic ? QStringLiteral("Error Information") : kTool);
            return false;
        }
    }
    return true;
}

// What the user changed, judged before the punctuation step (a stored
// "how are you?" left as it is keeps its "?" and is no change); then the
// punctuation leaves the texts the user typed.
EntrySave::Edited EntrySave::normaliseTexts() {
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    const ShownEntryCopy& m = c_.main;
    for (QString* t : {&s.txtHausa_Asc77, &s.txtYoruba_Asc77, &s.txtIbo_Asc77, &s.Ibo_words, &s.Yoruba_words,
                       &s.Hausa_words})
        t->clear();
    Edited edited;
    edited.english = f.text(Ctl::English_dummy) != m.GVENG_TRIM;
    edited.translations = f.text(Ctl::txtYoruba) != spaced(m.GVYoruba_words) ||
                          f.text(Ctl::txtIbo) != spaced(m.GVIbo_words) ||
                          f.text(Ctl::txtHausa) != spaced(m.GVHausa_words);
    const std::pair<Ctl, QString> punctuated[] = {{Ctl::txtIbo, spaced(m.GVIbo_words)},
                                                  {Ctl::English_dummy, m.GVENG_TRIM},
                                                  {Ctl::txtHausa, spaced(m.GVHausa_words)},
                                                  {Ctl::txtYoruba, spaced(m.GVYoruba_words)}};
    for (const auto& [c, stored] : punctuated) {
        QString t = f.text(c);
        if (t == stored) continue;  // shown as stored, not typed
        f.putText(c, text::removeallpunctuation(t));
    }
    return edited;
}

// Only an English being changed is limited: an entry stored longer can
// still be corrected (or deleted).
bool EntrySave::lengthsRefused() {
    const UpdateForm& f = c_.form;
    const std::pair<Ctl, const char*> limits[] = {
        {Ctl::English_dummy, "English"}, {Ctl::txtYoruba, "Yoruba"}, {Ctl::txtIbo, "Ibo"}, {Ctl::txtHausa, "Hausa"}};
    for (const auto& [c, name] : limits) {
        if (c == Ctl::English_dummy && f.text(c) == c_.main.GVENG_TRIM) continue;  // the English is not being changed
        if (editing::refused(c_.ui, editing::lengthRefusal(QString::fromLatin1(name), f.text(c),
                                                           editing::Wording::Save)))
            return true;
    }
    return false;
}

// The description begins with the first sense tag "#1#"; an empty one
// becomes the tag and the English.
void EntrySave::tagDescription() {
    UpdateForm& f = c_.form;
    Ui& ui = c_.ui;
    if (f.text(Ctl::txtEnglish_desc).isEmpty()) {
        f.setText(Ctl::txtEnglish_desc, QStringLiteral("#1# ") + f.text(Ctl::English_dummy));
        ui.MsgBox(QStringLiteral("#1# APPENDED to English data and Inserted into Eng_Desc DATA as required by the "
                                 "SYSTEM"),
                  mb::Exclamation, kUpdateAdd);
    }
    const QString d = vb::Trim(f.text(Ctl::txtEnglish_desc));
    if (!d.isEmpty() && !d.startsWith(QStringLiteral("#1#"))) {
        ui.MsgBox(QStringLiteral("#1# APPENDED to Eng_Desc DATA as required by the SYSTEM  "), mb::Exclamation,
                  kUpdateAdd);
        f.setText(Ctl::txtEnglish_desc, QStringLiteral("#1# ") + d);
    }
}

// The checked entry written in one transaction: the row, its keys, the
// reverse upkeep and the media flags. No prompt is shown while it is open.
EntrySave::Outcome EntrySave::writeEntry() {
    UpdateForm& f = c_.form;
    f.setEnabled(Ctl::Command2, false);
    f.setText(Ctl::txtEnglish, f.text(Ctl::English_dummy));
    reverse::EntryChange change = changeFromStored(lowTrim(f.text(Ctl::English_dummy)));
    db::Recordset& rs = c_.rs();
    db::Connection& conn = c_.data.connection();
    int writes = 0;
    int upkeepLang = -1;
    reverse::HeldNotices held(c_.ui);
    try {
        db::Transaction tx(conn);
        requireRowAsRead(conn, rs);
        write(writes);
        writeRow();
        write(writes);
        rewriteKeys();
        upkeepOfSaved(change, writes, upkeepLang, held);
        // New entries become visible to the walks over missing media.
        write(writes);
        mediaFlagDefaults();
        rs.Update();
        tx.commit();
    } catch (const AppError& e) {
        return failed(e, upkeepLang);
    }
    return closeAfterSave(held);
}

// The old texts the reverse upkeep replaces: the stored ones, except for an
// entry just added, which has no reverse rows yet.
reverse::EntryChange EntrySave::changeFromStored(const QString& english) {
    const bool fresh = c_.st.Add_Indicator == u"YES";
    const db::Recordset& rs = c_.rs();
    auto stored = [&](const char16_t* column) { return fresh ? QString() : rs.text(QStringView(column)); };
    reverse::EntryChange change;
    change.englishBefore = stored(u"English");
    change.english = english;
    change.yoruba.before = stored(u"Yoruba");
    change.ibo.before = stored(u"Ibo");
    change.hausa.before = stored(u"Hausa");
    change.mylang = reverse::TextChange{stored(u"MyLang"), spaced(c_.form.text(Ctl::txtMylang))};
    return change;
}

// The entry row from the boxes.
void EntrySave::writeRow() {
    const UpdateForm& f = c_.form;
    db::Recordset& rs = c_.rs();
    rs.setValue(u"ptag", int(vb::Trim(f.text(Ctl::txtEnglish)).size()));
    rs.setValue(u"English", lowTrim(f.text(Ctl::txtEnglish)));
    rs.setValue(u"Yoruba", spaced(f.text(Ctl::txtYoruba)));
    rs.setValue(u"Ibo", spaced(f.text(Ctl::txtIbo)));
    rs.setValue(u"Hausa", spaced(f.text(Ctl::txtHausa)));
    rs.setValue(u"MyLang", spaced(f.text(Ctl::txtMylang)));
    rs.setValue(u"Lession_Category", lowTrim(f.text(Ctl::txtLession_Category)));
    rs.setValue(u"English_desc", lowTrim(f.text(Ctl::txtEnglish_desc)));
    rs.setValue(u"Cat_order", editing::sortOrder(f.text(Ctl::txtCat_order)));
    rs.setValue(u"eng_desc_count", descriptionCount(f.text(Ctl::txtEnglish_desc)));
    rs.Update();
}

// The upkeep runs whenever a translation is there or was there, so that
// translations a save removes lose the entry's meaning too; the new texts
// are the ones the key writers stored.
void EntrySave::upkeepOfSaved(reverse::EntryChange& change, int& writes, int& lang, reverse::HeldNotices& held) {
    const UpdateState& s = c_.st;
    change.yoruba.after = s.txtYoruba_bakup;
    change.ibo.after = s.txtIbo_bakup;
    change.hausa.after = s.txtHausa_bakup;
    const bool anyText = !(change.yoruba.before + change.yoruba.after + change.ibo.before + change.ibo.after +
                           change.hausa.before + change.hausa.after + change.mylang->before + change.mylang->after)
                              .isEmpty();
    if (anyText || change.englishBefore != change.english) runUpkeep(change, writes, lang, held);
}

// After a committed save: the held notices, then the window shows the row as
// stored and closes.
EntrySave::Outcome EntrySave::closeAfterSave(reverse::HeldNotices& held) {
    showHeld(held);
    if (hide) hide();
    c_.form.showRow(c_.rs());
    refreshCopies();
    wrapUp();
    exitSteps();
    return Outcome::Closed;
}

// The keys are made from the texts as stored.
void EntrySave::rewriteKeys() {
    UpdateState& s = c_.st;
    db::Recordset& rs = c_.rs();
    QString e = lowTrim(rs.text(u"English"));
    text::Store_English_Search(e, rs, s);
    s.txtYoruba_bakup = lowTrim(rs.text(u"Yoruba"));
    QString y = s.txtYoruba_bakup;
    text::Store_Yoruba_Search(y, rs, s);
    s.txtIbo_bakup = lowTrim(rs.text(u"Ibo"));
    QString i = s.txtIbo_bakup;
    text::Store_Ibo_Search(i, rs, s);
    s.txtHausa_bakup = lowTrim(rs.text(u"Hausa"));
    QString h = s.txtHausa_bakup;
    text::Store_Hausa_Search(h, rs, s);
}

// The English and the translations changed together: neither is written;
// the stored entry shows again, and the wrap-up's media-flag defaults apply
// to it.
EntrySave::Outcome EntrySave::refuseEnglishWithTranslations() {
    c_.ui.MsgBox(QStringLiteral("You CAN NOT change ENGLISH DATA and the other part of the database at the SAME time "
                                "please CHANGE ONE AFTER THE OTHER"),
                 mb::Exclamation, kMaintenance);
    db::Recordset& rs = c_.rs();
    rs.CancelUpdate();
    c_.form.showRow(rs);
    try {
        db::Transaction tx(c_.data.connection());
        if (mediaFlagDefaults()) rs.Update();
        tx.commit();
    } catch (const AppError& e) {
        return failed(e, -1);
    }
    refreshCopies();
    wrapUp();
    exitSteps();
    return Outcome::Closed;
}

// "No" to the VovuRerez question: none of the save's checks run; the row
// keeps its stored English and what its bound boxes show (description,
// category, sort order, MyLang) and loses its Yoruba, Igbo and Hausa texts.
// The removed translations lose the entry's meaning and their search keys.
EntrySave::Outcome EntrySave::runVovuRerezNo() {
    UpdateState& s = c_.st;
    UpdateForm& f = c_.form;
    s.Lifestyle_info = QStringLiteral("YES");
    s.Add_Process_test = QStringLiteral("NO");
    c_.main.GV_CopyADD.clear();
    for (const Translation& t : {kYoruba, kIbo, kHausa}) f.putText(t.box, QString());
    db::Recordset& rs = c_.rs();
    const reverse::EntryChange change = translationsDropped(rs, f.text(Ctl::txtMylang));
    int writes = 0;
    int upkeepLang = -1;
    reverse::HeldNotices held(c_.ui);
    try {
        db::Transaction tx(c_.data.connection());
        requireRowAsRead(c_.data.connection(), rs);
        write(writes);
        for (const char16_t* column : {u"Yoruba", u"Ibo", u"Hausa"}) rs.setValue(QStringView(column), QString());
        rs.setValue(u"MyLang", f.text(Ctl::txtMylang));
        rs.setValue(u"English_desc", f.text(Ctl::txtEnglish_desc));
        rs.setValue(u"Lession_Category", f.text(Ctl::txtLession_Category));
        bool orderOk = false;
        const int order = vb::Trim(f.text(Ctl::txtCat_order)).toInt(&orderOk);
        if (orderOk) rs.setValue(u"Cat_order", order);
        rs.Update();
        write(writes);
        rewriteKeys();
        runUpkeep(change, writes, upkeepLang, held);
        write(writes);
        if (mediaFlagDefaults()) rs.Update();
        tx.commit();
    } catch (const AppError& e) {
        return failed(e, upkeepLang);
    }
    return closeAfterSave(held);
}

EntrySave::Outcome EntrySave::runDelete() {
    db::Recordset& rs = c_.rs();
    rs.CancelUpdate();
    // The entry's meanings leave the reverse dictionaries with it; its row is
    // never rewritten with emptied texts first.
    const reverse::EntryChange change = translationsDropped(rs, QString());
    c_.main.GV_CopyADD.clear();
    db::Connection& conn = c_.data.connection();
    int writes = 0;
    int upkeepLang = -1;
    reverse::HeldNotices held(c_.ui);
    try {
        db::Transaction tx(conn);
        requireRowAsRead(conn, rs);
        runUpkeep(change, writes, upkeepLang, held);
        write(writes);
        rs.Delete();
        tx.commit();
    } catch (const AppError& e) {
        return failed(e, upkeepLang);
    }
    showHeld(held);
    c_.st.editedEngID = 0;
    if (hide) hide();
    wrapUp();
    exitSteps();
    return Outcome::Closed;
}

EntrySave::Outcome EntrySave::failed(const AppError& e, int lang) {
    UpdateState& s = c_.st;
    Ui& ui = c_.ui;
    // Nothing of the save stays: the transaction is rolled back and the
    // entry list re-reads what is stored; the window keeps the user's edits.
    db::Recordset& rs = c_.rs();
    rs.CancelUpdate();
    const EntryTexts read = currentEntryTexts(rs, rs.hasCurrent());
    rs.Requery();
    if (!c_.goToEditedRow()) return alreadyDeleted();
    if (const auto* told = dynamic_cast<const reverse::ReportedError*>(&e)) {
        for (const auto& b : told->boxes()) ui.MsgBox(b.text, b.style, b.title);
        exitSteps();
        return Outcome::Open;
    }
    const long n = e.number();
    const bool keepsTranslations = s.error_indicator == u"YES" && s.Lifestyle_info != u"YES";
    const bool deleting = c_.form.text(Ctl::Command1) == u"DELETE";
    if (const auto m = rowWriteFailure(e, rs, deleting)) {
        if (n == err::ChangedElsewhere && !deleting) takeStoredEntry(read);
        ui.MsgBox(*m, mb::Exclamation, kTool);
        exitSteps();
        return Outcome::Open;
    }
    bool told = false;
    if (lang >= 0) told = reverse::reportUpkeepError(ui, Lang(lang), e, s.Stop_error, keepsTranslations);
    if (!told) {
        if (n == err::AuthFailed && keepsTranslations && s.Stop_error != u"NO") {
            ui.MsgBox(QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application, "
                                     "Search for data and RUN UPDATE Command again to complete this process"),
                      mb::Exclamation, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"));
            s.Stop_error = QStringLiteral("NO");
        } else if (n == err::RowChanged) {
            return alreadyDeleted();
        } else if (n == err::Unspecified) {
            ui.MsgBox(QStringLiteral("Data already exist in Database, enter a different English word/Sentence/Phrase"),
                      mb::Exclamation, kTool);
        } else if (n == 5) {
            ui.MsgBox(QStringLiteral("Generic Error Detected, Please Check use of Bracket <> and other Formats "),
                      mb::Exclamation, QStringLiteral("Error Information"));
        } else {
            ui.MsgBox(QStringLiteral("Err.Number %1 ,  %2").arg(n).arg(e.description()), mb::Exclamation,
                      QStringLiteral("Error"));
        }
    }
    exitSteps();
    return Outcome::Open;
}

// Another copy changed the entry since the window read it: the window now
// works from the entry as stored. The boxes the user did not change show it;
// the copies the next save tells the user's changes by are taken from it,
// as an opener takes them, so that only the user's changes count as such.
void EntrySave::takeStoredEntry(const EntryTexts& read) {
    UpdateState& s = c_.st;
    ShownEntryCopy& m = c_.main;
    const EntryTexts stored = currentEntryTexts(c_.rs(), true);
    showStoredWhereUntouched(c_.form, pressed_, read, stored);
    stored.copyTo(s.UPENG_TRIM, s.UPYoruba_words, s.UPIbo_words, s.UPHausa_words, s.UPMyLang_words,
                  s.UPLess_Category, s.UPEng_desc, s.UPCatorder);
    stored.copyTo(m.GVENG_TRIM, m.GVYoruba_words, m.GVIbo_words, m.GVHausa_words, m.GVMyLang_words,
                  m.GVLess_Category, m.GVEng_desc, m.GVCatorder);
    s.Eng_Sentence_words = vb::Trim(stored.english);
}

void EntrySave::refreshCopies() {
    UpdateForm& f = c_.form;
    UpdateState& s = c_.st;
    ShownEntryCopy& m = c_.main;
    f.setText(Ctl::English_dummy, QString());
    f.setEnabled(Ctl::English_dummy, true);
    const QString t[8] = {f.text(Ctl::txtEnglish),      f.text(Ctl::txtYoruba),   f.text(Ctl::txtIbo),
                          f.text(Ctl::txtHausa),        f.text(Ctl::txtMylang),   f.text(Ctl::txtLession_Category),
                          f.text(Ctl::txtEnglish_desc), f.text(Ctl::txtCat_order)};
    s.UPENG_TRIM = t[0];
    s.UPYoruba_words = t[1];
    s.UPIbo_words = t[2];
    s.UPHausa_words = t[3];
    s.UPMyLang_words = t[4];
    s.UPLess_Category = t[5];
    s.UPEng_desc = t[6];
    s.UPCatorder = t[7];
    m.GVENG_TRIM = t[0];
    m.GVYoruba_words = t[1];
    m.GVIbo_words = t[2];
    m.GVHausa_words = t[3];
    m.GVMyLang_words = t[4];
    m.GVLess_Category = t[5];
    m.GVEng_desc = t[6];
    m.GVCatorder = t[7];
}

void EntrySave::wrapUp() {
    UpdateState& s = c_.st;
    s.English_Update_only = QStringLiteral("NO");
    s.Add_Indicator_test = QStringLiteral("NO");
}

void EntrySave::exitSteps() {
    c_.main.DELETE_PROCESS = QStringLiteral("NO");
    c_.import.English_Vfile.clear();
}

}  // namespace orv::editing
