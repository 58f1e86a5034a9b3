#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "dictionary/Languages.h"

namespace orv {

class AppError;
class TranslationPrompts;
class Ui;
namespace db {
class Connection;
}

namespace reverse {

// One language's text of the entry being saved, with its sense tags
// (" <1.1> ile <1.2> oko nla"), before and after the edit.
struct TextChange {
    QString before;  // as stored before this save; "" for a new entry
    QString after;   // as it is being saved; "" drops every alternative
};

// What a save hands the reverse upkeep. The English texts are taken as the
// meaning of the entry (trimmed and lower-cased here, as the lists store
// them); the language texts are split into their alternatives.
struct EntryChange {
    QString englishBefore;  // the entry's English as stored before this save; "" for a new entry
    QString english;        // the English being saved
    TextChange yoruba;
    TextChange ibo;
    TextChange hausa;
    // The user language's upkeep runs only when given: the save and the
    // delete of the maintenance window give it, as do the first-run fill of
    // the sample dictionary and the migration of older databases.
    std::optional<TextChange> mylang;

    const TextChange* text(Lang lang) const;
};

// What the upkeep did to one language's reverse table (words as stored).
struct LanguageUpkeep {
    Lang lang = Lang::Yoruba;
    QStringList inserted;     // new rows, "#1# english"
    QStringList appended;     // rows that got the English as a further meaning
    QStringList replaced;     // rows whose old English gave way to the new one
    QStringList cut;          // rows of dropped alternatives that lost the entry's meaning
    QStringList deletedRows;  // rows deleted because their list had no meaning left
};

struct SaveUpkeep {
    QList<LanguageUpkeep> languages;  // in the order they ran
    int cleanedRows = 0;              // rows removed by the clean-up statements
};

// The reverse dictionary upkeep (Maintain_Yoruba_Reverse and its twins).
//
// Contract, for each language it runs: every alternative of the new text has
// a row whose meaning list holds the entry's English; a row whose list held
// the entry's old English holds the new one in its place; the rows of
// alternatives that the edit dropped lose exactly the entry's meaning; a row
// is deleted only when its list has no meaning left; no other entry's
// meaning is changed.
//
// Everything runs on the connection given, with bound parameters, inside the
// transaction that the caller has opened on it (the save's one transaction:
// entry row, search keys, upkeep and clean-ups). Nothing here begins,
// commits or rolls back. Errors are raised as AppError and leave the
// rollback to the caller; reportUpkeepError shows the message the upkeep's
// own error handling gives for them.
//
// Notices (a meaning appended to another entry's word) go to the information
// window through `prompts`; message boxes (a list that is the English
// without tags, the user language's append notice) through `ui`. With
// Notices::Quiet nothing is shown (the first-run fill and the migration).
class ReverseUpkeep {
public:
    enum class Notices { Show, Quiet };

    ReverseUpkeep(const db::Connection& c, TranslationPrompts& prompts, Ui& ui, Notices notices = Notices::Show);
    // A quiet upkeep that shows nothing.
    explicit ReverseUpkeep(const db::Connection& c);
    ~ReverseUpkeep();
    ReverseUpkeep(const ReverseUpkeep&) = delete;
    ReverseUpkeep& operator=(const ReverseUpkeep&) = delete;

    // The save's Stop_error, which the Igbo adds set (ReverseRows::add).
    void setStopError(QString* stopError);

    // The upkeep of one language (Yoruba, Ibo, Hausa or MyLang).
    LanguageUpkeep maintain(Lang lang, const EntryChange& change);

    // The save's upkeep: Igbo, Hausa, Yoruba in that order, then the user
    // language when the change carries it, then cleanUp().
    SaveUpkeep maintainEntry(const EntryChange& change);

    // The save's clean-up statements: in Yoruba_reverse, Hausa_reverse and
    // Ibo_reverse every row whose English is empty and every row whose word
    // holds a "<" is deleted. Returns the rows deleted.
    int cleanUp();

private:
    struct Impl;
    Impl* d_;
};

// The per-language names the maintenance window's save calls.
LanguageUpkeep Maintain_Yoruba_Reverse(ReverseUpkeep& upkeep, const EntryChange& change);
LanguageUpkeep Maintain_Ibo_Reverse(ReverseUpkeep& upkeep, const EntryChange& change);
LanguageUpkeep Maintain_Hausa_Reverse(ReverseUpkeep& upkeep, const EntryChange& change);
LanguageUpkeep Maintain_MyLang_Reverse(ReverseUpkeep& upkeep, const EntryChange& change);

// Shows the message that the upkeep's error handling gives for `e` raised
// in `lang`'s upkeep, after the caller has rolled the save back:
// -2147467259 "Data already exist in Database, enter a different English
// word/Sentence/Phrase"; errors whose description holds "Command text was
// not" and the numbers 5, 3021, 3704, 3705, -2147217908 and -2147217900
// nothing; anything else "Error Message: <n> ,  <description>" under
// "Error" ("Err.Number<n> ,  <description>" for the user language, which
// does report -2147217900). For Igbo, -2147217843 in a save that keeps
// translations shows the VovuRerez message once, guarded by `stopError`
// ("NO" once shown). Returns true when a message was shown.
bool reportUpkeepError(Ui& ui, Lang lang, const AppError& e, QString& stopError, bool saveKeepsTranslations);

}  // namespace reverse
}  // namespace orv
