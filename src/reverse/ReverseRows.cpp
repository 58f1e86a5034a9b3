/*
 * Keeps the reverse tables in step with an entry by putting its English into the meaning list of a
 * word's row and taking it out again. Adds run through add(), which leaves the row work to addTo()
 * and sorts errors into message boxes or silent ones. Removals of a meaning share cut(), which
 * deleteRemovedData() and deleteAll() call word by word. Row access goes through one ReverseTable
 * per language, made on first use by table(); only deleteRow() sends its own DELETE. No
 * transaction is opened here, so the writes of one call stand or fall with what the caller has
 * open on the connection.
 */
#include "reverse/ReverseRows.h"

#include "dictionary/TranslationPrompts.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "reverse/Alternatives.h"

namespace orv::reverse {

namespace {

const QString kTitle = QStringLiteral("Orvanti Teaching Tool");
// Passed to byReverseLanguage() for a language it refuses; it is also one of the numbers
// raiseAdderError() lets through without a box.
constexpr long kInvalidArgument = 5;

// The words each language's messages use.
struct MessageWords {
    QString matching;     // "Matching Yoruba: "
    QString appended;     // between the English and the word in the notice
    QString currentList;  // between the word and the list in the notice
};

// The user language has only the "Matching" text, because notifyAppend() words that notice itself
// and returns before it would read the other two.
const MessageWords& messageWords(Lang lang) {
    static const MessageWords yoruba{
        QStringLiteral("Matching Yoruba: "),
        QStringLiteral("     :APPENDED to English Translation of the EXISTING Yoruba DATA:     "),
        QStringLiteral("    :Current English Translated Data for the Existing Yoruba Data is:     ")};
    static const MessageWords ibo{
        QStringLiteral("Matching ibo: "),
        QStringLiteral("     :APPENDED TO English Translation of the EXISTING Ibo DATA:     "),
        QStringLiteral("    :Current English Translated Data for the Existing Ibo Data is:     ")};
    static const MessageWords hausa{
        QStringLiteral("Matching Hausa: "),
        QStringLiteral("     :APPENDED to English Translation of the EXISTING Hausa DATA:     "),
        QStringLiteral("    :Current English Translated Data for the Existing Hausa Data is:     ")};
    static const MessageWords mylang{QStringLiteral("Matching mylang: "), {}, {}};
    return byReverseLanguage(lang, yoruba, ibo, hausa, mylang, kInvalidArgument, QStringLiteral("Reverse"));
}

// Brings an English text into the form in which lists are searched and extended, so that " House"
// and "house" are one meaning.
QString meaningOf(const QString& english) { return vb::LCase(vb::Trim(english)); }

}  // namespace

ReverseRows::ReverseRows(const db::Connection& c, TranslationPrompts* prompts, Ui* ui)
    : c_(c), prompts_(prompts), ui_(ui) {}

ReverseRows::~ReverseRows() = default;

// The check comes before tables_[lang], which would otherwise leave an empty slot for a refused
// language. The map holds pointers and drops none, so the returned reference, with its prepared
// statements, lasts as long as this object.
ReverseTable& ReverseRows::table(Lang lang) {
    messageWords(lang);  // refuses English
    auto& t = tables_[lang];
    if (!t) t = std::make_unique<ReverseTable>(c_, lang);
    return *t;
}

// Called before the row is written, with listBefore as the list stood before the add. Either
// receiver may be null; the append then goes on without a notice.
void ReverseRows::notifyAppend(Lang lang, const QString& english, const QString& word, const QString& listBefore) {
    if (lang == Lang::MyLang) {
        if (ui_)
            ui_->MsgBox(QStringLiteral("ENGLISH DATA:  ") + english +
                            QStringLiteral("  : APPENDED TO EXISTING mylang DATA :  ") + word,
                        mb::Exclamation, kTitle);
        return;
    }
    const MessageWords& w = messageWords(lang);
    if (prompts_)
        prompts_->info(QStringLiteral("ENGLISH DATA:     ") + english + w.appended + word + w.currentList + listBefore);
}

// ReportedError derives from AppError, so its handler has to stand first; otherwise an error that
// already carries its boxes would be wrapped again. Nothing needs to be returned after the second
// handler, because raiseAdderError() does not come back.
AddOutcome ReverseRows::add(Lang lang, const QString& word, const QString& english, const QString& englishBefore) {
    try {
        const AddOutcome out = addTo(lang, word, english, englishBefore);
        if (lang == Lang::Ibo && stopError && (out == AddOutcome::Inserted || out == AddOutcome::WholeList))
            *stopError = QStringLiteral("YES");
        return out;
    } catch (const ReportedError&) {
        throw;
    } catch (const AppError& e) {
        raiseAdderError(lang, e);
    }
}

// The order of the tests matters. Igbo first gets "YES" for whatever error arrives, and AuthFailed
// then overwrites it with "NO". The silent numbers are sorted out before the language is looked
// at, so they raise no box for the user language either.
void ReverseRows::raiseAdderError(Lang lang, const AppError& e) {
    const long n = e.number();
    if (lang == Lang::Ibo && stopError) *stopError = QStringLiteral("YES");
    if (lang == Lang::Ibo && n == err::AuthFailed) {
        if (stopError) *stopError = QStringLiteral("NO");
        throw ReportedError(
            e, {{QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start "
                                "Application, Search for data and RUN UPDATE Command again to "
                                "complete this process"),
                 mb::Exclamation, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz")}});
    }
    // These pass the adder without a message; the save's own handling
    // answers them.
    const bool silent = n == err::Unspecified || n == err::NoCurrentRecord || n == err::ObjectClosed ||
                        n == kInvalidArgument || e.description().contains(QStringLiteral("Command text was not"));
    // Throws a plain AppError, not a ReportedError, which is how a caller can tell that no boxes
    // come with it.
    if (silent) throw e;
    if (lang == Lang::MyLang)
        throw ReportedError(e, {{QStringLiteral("Err.Number   ") + QString::number(n), mb::OKOnly, {}},
                                {e.description(), mb::Exclamation, QStringLiteral("Error")}});
    throw ReportedError(
        e, {{QStringLiteral("Error Message:   ") + QString::number(n) + QStringLiteral("  ") + e.description(),
             mb::OKOnly,
             {}}});
}

// Edits copies of the word's rows in memory: the old meaning is taken out, the new one is looked
// for, and only then are rows written. Each return after the removal step has to go through
// writeChanged(), or the removal would be lost.
AddOutcome ReverseRows::addTo(Lang lang, const QString& word, const QString& english, const QString& englishBefore) {
    // Fetched before the test for empty texts, so English is refused even when the word is empty.
    ReverseTable& t = table(lang);
    const QString w = vb::LCase(vb::Trim(word));
    const QString e = meaningOf(english);
    if (w.isEmpty() || e.isEmpty()) return AddOutcome::Nothing;
    const QString g = meaningOf(englishBefore);
    // An empty old English, or one that differs only in case or outer blanks, makes this a plain
    // add: "House " before and "house" now gives false.
    const bool englishChanged = !g.isEmpty() && g != e;

    QList<ReverseRow> rows = t.rowsOf(w);
    if (rows.isEmpty()) {
        // For Yoruba, " Ile " with "House" is stored as the word "ile", the list "#1# house",
        // count 1 and ptag 3.
        t.insert(w, QStringLiteral("#1# ") + e, 1, reversePtag(lang, w));
        return AddOutcome::Inserted;
    }

    // The entry's old meaning leaves every row of the word.
    const QString listBefore = rows.first().english;
    // Marks the rows whose list was edited, so that the others are not written. A single row that
    // held the old meaning is enough to set replaced, which decides the outcome and suppresses the
    // append notice.
    QList<bool> changed(rows.size(), false);
    bool replaced = false;
    if (englishChanged) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            MeaningList list(rows[i].english);
            if (list.remove(g, MeaningList::Cut::Meaning)) {
                rows[i].english = list.text();
                changed[i] = replaced = true;
            }
        }
    }
    // Stores the edited lists and deletes a row that lost its last meaning. The argument is the
    // index of a row to leave alone, or -1 for none.
    auto writeChanged = [&](qsizetype except) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!changed[i] || i == except) continue;
            if (MeaningList(rows[i].english).noMeaningLeft())
                t.remove(rows[i].rowid);
            else
                t.writeList(rows[i].rowid, rows[i].english);
        }
    };

    // Searches the lists as they are after the removal. If "home" becomes "house" and the list
    // already has "house", "home" is just dropped: nothing is appended and the count stays as it
    // was.
    for (const ReverseRow& r : rows) {
        if (MeaningList(r.english).contains(e)) {
            writeChanged(-1);
            return replaced ? AddOutcome::Replaced : AddOutcome::AlreadyMeaning;
        }
    }
    // Catches a list without number tags, such as plain "house". The stored list is trimmed but
    // not lower-cased for this comparison.
    for (const ReverseRow& r : rows) {
        if (vb::Trim(r.english) == e) {
            writeChanged(-1);
            if (ui_)
                ui_->MsgBox(messageWords(lang).matching + r.word + QStringLiteral(" and ENGLISH DATA: ") + r.english +
                                QStringLiteral(" detected, NO DATA will be added"),
                            mb::Exclamation, kTitle);
            return AddOutcome::WholeList;
        }
    }

    // The new meaning goes last, then the old one leaves its place, so the
    // blanks that stood around it stay ("#1# house  #3# dwelling").
    ReverseRow r = rows.first();
    // Starts again from the untouched list, because the copy in rows has already lost the old
    // meaning and with it the place that the append must come after.
    MeaningList list(listBefore);
    // Takes the larger of the two, so a missing or lagging count cannot give out a number in use:
    // no count and "#1# house  #2# home" gives 3, while count 4 with the same list gives 5.
    const qint64 n = std::max(r.count.value_or(0), list.highestNumber()) + 1;
    list.append(n, e);
    if (englishChanged) list.remove(g, MeaningList::Cut::Meaning);
    if (!replaced) notifyAppend(lang, vb::Trim(english), r.word, listBefore);
    // The row may have been found under other capitals, so the word and its key are set together
    // to the lower-cased form.
    r.word = w;
    r.key = reverseKey(w);
    r.english = list.text();
    r.count = n;
    // The user language keeps the ptag that was read, but rewrite() still writes the field and
    // turns a missing one into 0.
    if (lang != Lang::MyLang) r.ptag = reversePtag(lang, w);
    t.rewrite(r);
    // Row 0 is left out because rewrite() has just stored it. Its copy in rows lacks the new
    // meaning, so writing it here would undo the append, or delete the row if the old meaning was
    // its only one.
    writeChanged(0);
    return replaced ? AddOutcome::Replaced : AddOutcome::Appended;
}

// Works on the finished list that rowsOf() returns, so rows can be written and deleted inside the
// loop. The meanings are passed on as given; callers bring them into the trimmed, lower-cased form
// first.
CutResult ReverseRows::cut(Lang lang, const QString& word, const QStringList& meanings, MeaningList::Cut how) {
    ReverseTable& t = table(lang);
    CutResult out;
    for (const ReverseRow& r : t.rowsOf(word)) {
        out.found = true;
        MeaningList list(r.english);
        int removed = 0;
        for (const QString& m : meanings)
            if (!m.isEmpty()) removed += list.remove(m, how);
        // A row that held none of the meanings is not written and appears in neither list, though
        // found is still true.
        if (!removed) continue;
        // Under the other cuts even an emptied row stays and is reported in cut.
        if (how == MeaningList::Cut::Meaning && list.noMeaningLeft()) {
            t.remove(r.rowid);
            out.deleted << r.word;
        } else {
            t.writeList(r.rowid, list.text());
            out.cut << r.word;
        }
    }
    return out;
}

// With old alternatives a and b and new ones b and c, only a is cut; c is left to the adders. Cuts
// made before a failure are not undone here, so the caller has to act on false.
bool ReverseRows::deleteRemovedData(Lang lang, const QString& newText, const QString& oldText, const QString& english) {
    try {
        const QStringList kept = alternatives(newText);
        // Only the alternatives behind a tag are the old text's words.
        if (!oldText.contains(u'>')) return true;
        for (const QString& w : alternatives(oldText))
            if (!kept.contains(w)) cut(lang, w, {meaningOf(english)}, MeaningList::Cut::MeaningAndBlank);
        return true;
    } catch (const AppError& e) {
        if (ui_) {
            ui_->MsgBox(QStringLiteral("Err.Number   %1 dESC ").arg(e.number()) + e.description(), mb::OKOnly);
            ui_->MsgBox(e.description(), mb::Exclamation, QStringLiteral("Error"));
        }
        return false;
    }
}

ReverseRows::DeleteAllOutcome ReverseRows::deleteAll(const QString& english, const QString& iboText,
                                                     const QString& yorubaText, const QString& hausaText,
                                                     const QString& mylangText) {
    // The pointers refer to the parameters and are used only during this call. An error in one
    // language ends the loop, so the languages after it are not touched.
    const std::pair<Lang, const QString*> sections[] = {
        {Lang::Ibo, &iboText}, {Lang::Yoruba, &yorubaText}, {Lang::Hausa, &hausaText}, {Lang::MyLang, &mylangText}};
    try {
        for (const auto& [lang, text] : sections) {
            if (!text->contains(u'>')) continue;
            for (const QString& w : alternatives(*text))
                cut(lang, w, {meaningOf(english)}, MeaningList::Cut::TextKeepingTag);
        }
    } catch (const AppError& e) {
        if (e.number() == err::Unspecified) {
            if (ui_)
                ui_->MsgBox(QStringLiteral("Data already exist in Database, enter a different English "
                                           "word/Sentence/Phrase"),
                            mb::Exclamation, kTitle);
            return DeleteAllOutcome::AlreadyExists;
        }
        if (ui_) ui_->MsgBox(e.description(), mb::Exclamation, QStringLiteral("Error"));
        return DeleteAllOutcome::Failed;
    }
    // Also reached when none of the texts holds a ">" and therefore no row was looked up.
    if (ui_)
        ui_->MsgBox(QStringLiteral("Data Updated Successfully, you may Update the audio files now"), mb::Exclamation,
                    kTitle);
    return DeleteAllOutcome::Done;
}

// Deletes whole rows, including meanings that came from other entries, where cut() takes out
// single meanings. The word is compared with column 1 directly, without the key lookup rowsOf()
// uses for apostrophes.
int ReverseRows::deleteRow(Lang lang, const QString& word) {
    const LanguageInfo& l = language(lang);
    // Called only for its refusal of English, before any SQL is built from that language's names.
    table(lang);
    return c_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(l.reverseTable, l.reverseOriginal),
                   {vb::Trim(word)});
}

// The functions from here on only fix the language and pass their arguments along, so a change of
// rule belongs in the ReverseRows methods.
AddOutcome Add_Yoruba_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                              const QString& englishBefore) {
    return rows.add(Lang::Yoruba, word, english, englishBefore);
}
AddOutcome Add_Ibo_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                           const QString& englishBefore) {
    return rows.add(Lang::Ibo, word, english, englishBefore);
}
AddOutcome Add_Hausa_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                             const QString& englishBefore) {
    return rows.add(Lang::Hausa, word, english, englishBefore);
}
AddOutcome Add_MyLang_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                              const QString& englishBefore) {
    return rows.add(Lang::MyLang, word, english, englishBefore);
}
// The new text comes before the old one. Both are plain strings, so swapped arguments would
// compile and cut the words just added instead of those dropped.
bool Delete_Removed_Yoruba_Data(ReverseRows& rows, const QString& new_Yoruba_words, const QString& GVYoruba_words,
                                const QString& english) {
    return rows.deleteRemovedData(Lang::Yoruba, new_Yoruba_words, GVYoruba_words, english);
}
bool Delete_Removed_Ibo_Data(ReverseRows& rows, const QString& new_Ibo_words, const QString& GVIbo_words,
                             const QString& english) {
    return rows.deleteRemovedData(Lang::Ibo, new_Ibo_words, GVIbo_words, english);
}
bool Delete_Removed_Hausa_Data(ReverseRows& rows, const QString& new_Hausa_words, const QString& GVHausa_words,
                               const QString& english) {
    return rows.deleteRemovedData(Lang::Hausa, new_Hausa_words, GVHausa_words, english);
}
bool Delete_Removed_Mylang_Data(ReverseRows& rows, const QString& new_Mylang_words, const QString& GVMyLang_words,
                                const QString& english) {
    return rows.deleteRemovedData(Lang::MyLang, new_Mylang_words, GVMyLang_words, english);
}
int Delete_Yoruba_Reverse_Row(ReverseRows& rows, const QString& word) { return rows.deleteRow(Lang::Yoruba, word); }
int Delete_Ibo_Reverse_Row(ReverseRows& rows, const QString& word) { return rows.deleteRow(Lang::Ibo, word); }
int Delete_Hausa_Reverse_Row(ReverseRows& rows, const QString& word) { return rows.deleteRow(Lang::Hausa, word); }

}  // namespace orv::reverse
