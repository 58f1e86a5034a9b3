#pragma once

#include <QString>
#include <optional>

#include "editing/EditContext.h"

namespace orv::db {
class Recordset;
}

namespace orv {

namespace editing {

// "Add" of the maintenance window: checks the new English, creates the
// entry row with its sound paths, description tag and English search key in
// one transaction, asks whether the entry keeps translations and turns the
// window into the after-add layout. A refusal or a failure writes nothing
// and leaves the window in its Add layout.
class EntryAdd {
public:
    enum class Result { Added, Refused, Failed };

    explicit EntryAdd(const EditContext& c) : c_(c) {}
    Result Command2_Click();

    // Whether the Add layout was opened by Copy/Add: the new entry then
    // takes the copied entry's translations (a plain Add starts without).
    bool copyTranslations = false;

    // The after-add layout.
    static void applyAfterAddLayout(UpdateForm& f);

private:
    std::optional<QString> checkEntry();
    void takeTranslations();
    bool writeEntry(const QString& english, const QString& description);
    qint64 addRow(const QString& english, const QString& description);
    void askTranslationEntry();
    void afterAdd(const QString& description);
    EditContext c_;
};

// Add_English_Record: begins a new row of the shared entry recordset with
// `english` as its English, for the caller to save (Update) or drop
// (CancelUpdate); pending changes of the row that was current are dropped
// first, so that they never ride along. A blank English begins nothing and
// returns false. Nothing in the program calls it; it shows no message.
bool Add_English_Record(db::Recordset& rs, const QString& english);

}  // namespace editing
}  // namespace orv
