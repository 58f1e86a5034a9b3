#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "dictionary/Languages.h"
#include "platform/AppError.h"
#include "reverse/MeaningList.h"
#include "reverse/ReverseTable.h"

namespace orv {

class TranslationPrompts;
class Ui;
namespace db {
class Connection;
}

namespace reverse {

// What the adder did for one word.
enum class AddOutcome {
    Nothing,         // an empty word or an empty English: no row is touched
    Inserted,        // the word had no row; it got one with "#1# english"
    Appended,        // the English was put behind the row's list as its next meaning
    Replaced,        // the entry's old English gave way to the new one
    AlreadyMeaning,  // the row lists the English already
    WholeList,       // the row's whole list, without tags, is the English ("Matching ..." message)
};

// An error in an adder that the adder has put into its own message boxes
// ("Error Message:   <n>  <description>"; for the user language "Err.Number
// <n>" and the description under "Error"; the VovuRerez message for Igbo).
// The save rolls back and shows these boxes in place of its own message.
class ReportedError : public AppError {
public:
    struct Box {
        QString text;
        int style;
        QString title;
    };
    ReportedError(const AppError& e, QList<Box> boxes) : AppError(e), boxes_(std::move(boxes)) {}
    const QList<Box>& boxes() const { return boxes_; }

private:
    QList<Box> boxes_;
};

// What a removal did to the rows of one word.
struct CutResult {
    QStringList cut;      // rows that lost the meaning and keep others
    QStringList deleted;  // rows deleted because no meaning was left
    bool found = false;   // the word had a row
};

// The reverse-row operations of the maintenance window, over the four
// reverse tables on the caller's connection: adding the entry's English to a
// word's row, and taking it out again. Meaning lists are edited as parsed
// (number, meaning) pairs; the English and the words are compared exactly,
// never used as patterns. Notices go through `prompts` (the information
// window) and `ui` (message boxes) unless the operations are quiet.
class ReverseRows {
public:
    ReverseRows(const db::Connection& c, TranslationPrompts* prompts, Ui* ui);
    ~ReverseRows();

    ReverseTable& table(Lang lang);

    // The adder (Add_Yoruba_Reverse and its twins): makes `word`'s row list
    // `english`. A word without a row gets one; a row that lacks the English
    // gets it as its next meaning, numbered one above the row's count, with
    // the row's word, key, count and (except for the user language) ptag
    // rewritten. When `englishBefore` is given and differs, the entry's old
    // meaning gives way to the new one (no notice); any other append to an
    // existing row is announced: the information window for Yoruba, Igbo
    // and Hausa, showing the list as it was, a message box before the write
    // for the user language. A row whose whole list is the English without
    // a tag gets the "Matching ..." message and is left alone.
    // An Igbo insert, an Igbo "Matching ..." message and any error of an Igbo
    // add set `*stopError` to "YES", so that the VovuRerez message can show
    // again; the Igbo error -2147217843 shows it and sets "NO". Errors other
    // than the silent ones (-2147467259, 3021, 3704, 5, "Command text was
    // not") are raised as ReportedError.
    AddOutcome add(Lang lang, const QString& word, const QString& english, const QString& englishBefore = {});

    // The save's Stop_error; null where no save runs the adds.
    QString* stopError = nullptr;

    // Takes every meaning in `meanings` out of the rows of `word`. With
    // Cut::Meaning a row left without a meaning is deleted; the other cuts
    // keep the row as their operations ask.
    CutResult cut(Lang lang, const QString& word, const QStringList& meanings, MeaningList::Cut how);

    // Delete_Removed_Yoruba_Data and its twins: the entry's English leaves
    // the rows of the alternatives of `oldText` that `newText` no longer
    // holds (tag, meaning and the blank behind them). A dropped word without
    // a row is passed over. A failure shows "Err.Number   <n> dESC
    // <description>" and the description under "Error"; returns false then.
    bool deleteRemovedData(Lang lang, const QString& newText, const QString& oldText, const QString& english);

    // Delete_All: the English leaves the rows of every alternative of the
    // four texts, Igbo, Yoruba, Hausa and the user language in that order;
    // the tags stay. Ends with "Data Updated Successfully, you may Update
    // the audio files now".
    enum class DeleteAllOutcome {
        Done,           // success message shown; the window empties English_dummy and hides
        AlreadyExists,  // "Data already exist ..." shown; the window stays as it is
        Failed,         // the description shown under "Error"; the window empties English_dummy and hides
    };
    DeleteAllOutcome deleteAll(const QString& english, const QString& iboText, const QString& yorubaText,
                               const QString& hausaText, const QString& mylangText);

    // Delete_Yoruba_Reverse_Row and its twins: every row whose word is the
    // trimmed `word`. Returns the rows deleted.
    int deleteRow(Lang lang, const QString& word);

private:
    AddOutcome addTo(Lang lang, const QString& word, const QString& english, const QString& englishBefore);
    [[noreturn]] void raiseAdderError(Lang lang, const AppError& e);
    void notifyAppend(Lang lang, const QString& english, const QString& word, const QString& listBefore);
    const db::Connection& c_;
    TranslationPrompts* prompts_;
    Ui* ui_;
    std::map<Lang, std::unique_ptr<ReverseTable>> tables_;
};

// The maintenance window's names for these operations.
AddOutcome Add_Yoruba_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                              const QString& englishBefore = {});
AddOutcome Add_Ibo_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                           const QString& englishBefore = {});
AddOutcome Add_Hausa_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                             const QString& englishBefore = {});
AddOutcome Add_MyLang_Reverse(ReverseRows& rows, const QString& word, const QString& english,
                              const QString& englishBefore = {});
bool Delete_Removed_Yoruba_Data(ReverseRows& rows, const QString& new_Yoruba_words, const QString& GVYoruba_words,
                                const QString& english);
bool Delete_Removed_Ibo_Data(ReverseRows& rows, const QString& new_Ibo_words, const QString& GVIbo_words,
                             const QString& english);
bool Delete_Removed_Hausa_Data(ReverseRows& rows, const QString& new_Hausa_words, const QString& GVHausa_words,
                               const QString& english);
bool Delete_Removed_Mylang_Data(ReverseRows& rows, const QString& new_Mylang_words, const QString& GVMyLang_words,
                                const QString& english);
int Delete_Yoruba_Reverse_Row(ReverseRows& rows, const QString& word);
int Delete_Ibo_Reverse_Row(ReverseRows& rows, const QString& word);
int Delete_Hausa_Reverse_Row(ReverseRows& rows, const QString& word);

}  // namespace reverse
}  // namespace orv
