#pragma once

#include <QString>

namespace orv {

struct UpdateState;
struct ImportChoice;
struct ShownEntryCopy;
class DataEnvironment;
class Ui;
namespace db {
class Recordset;
}

namespace editing {

class UpdateForm;

// What the maintenance window's engines work on: the window's controls (as
// data), its public variables and the parts of the main window's it keeps in
// step (the copy of the shown entry, the import choice), the data
// environment with the shared entry recordset, and the prompts.
struct EditContext {
    UpdateForm& form;
    UpdateState& st;
    ShownEntryCopy& main;
    ImportChoice& import;
    DataEnvironment& data;
    Ui& ui;

    db::Recordset& rs() const;

    // Makes the entry the window edits current again when the main window
    // moved the shared recordset meanwhile (the Copy/Add window does not
    // block the main window). Returns false when there is no such entry.
    bool goToEditedRow() const;
    // EngID of the current row, 0 when there is none.
    qint64 currentEngID() const;
};

// The main window's boxes bound to the current row, read as the window
// shows them: a column of the current row, "" when there is none.
QString shownColumn(const EditContext& c, const char16_t* column);

// The texts of an entry that the window keeps a copy of when it opens (to
// compare against on save), all "" when there is no current row.
struct EntryTexts {
    QString english, yoruba, ibo, hausa, mylang, category, description, catOrder;

    // Hands the texts to a window's copies, in the order above.
    void copyTo(QString& toEnglish, QString& toYoruba, QString& toIbo, QString& toHausa, QString& toMylang,
                QString& toCategory, QString& toDescription, QString& toCatOrder) const;
};
EntryTexts currentEntryTexts(const db::Recordset& rs, bool row);

// How the window shows a stored category and sort order: a blank category
// as the placeholder "no_category_setup", no sort order as "1".
QString shownCategory(const QString& stored);
QString shownSortOrder(const QString& stored);

}  // namespace editing
}  // namespace orv
