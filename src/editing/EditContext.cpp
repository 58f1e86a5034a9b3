/*
 * Finds the entry the window edits in the recordset it shares with the main window, and reads that
 * entry's texts. `editedEngID` is the anchor: goToEditedRow compares it with the current row and
 * moves back when they differ.
 */
#include "editing/EditContext.h"

#include "dictionary/DataEnvironment.h"
#include "editing/UpdateState.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/VbText.h"

namespace orv::editing {

db::Recordset& EditContext::rs() const { return data.rsCommand1(); }

qint64 EditContext::currentEngID() const {
    const db::Recordset& r = rs();
    // EngID 0 stands for "no row", so it can't match the nonzero number goToEditedRow looks for.
    return r.hasCurrent() ? r.value(u"EngID").toLongLong() : 0;
}

bool EditContext::goToEditedRow() const {
    // With no entry noted, whatever row is current will do.
    if (st.editedEngID == 0) return rs().hasCurrent();
    if (currentEngID() == st.editedEngID) return true;
    db::Recordset& r = rs();
    // Pending changes belong to the row being left, so they are dropped before the move.
    r.CancelUpdate();
    try {
        r.setBookmark(st.editedEngID);
    } catch (const AppError&) {
        return false;
    }
    return currentEngID() == st.editedEngID;
}

QString shownColumn(const EditContext& c, const char16_t* column) {
    const db::Recordset& r = c.rs();
    return r.hasCurrent() ? r.text(QStringView(column)) : QString();
}

void EntryTexts::copyTo(QString& toEnglish, QString& toYoruba, QString& toIbo, QString& toHausa, QString& toMylang,
                        QString& toCategory, QString& toDescription, QString& toCatOrder) const {
    toEnglish = english;
    toYoruba = yoruba;
    toIbo = ibo;
    toHausa = hausa;
    toMylang = mylang;
    toCategory = category;
    toDescription = description;
    toCatOrder = catOrder;
}

// `row` is the caller's verdict: after a failed goToEditedRow the recordset may stand on another
// entry, whose texts must not be read.
EntryTexts currentEntryTexts(const db::Recordset& rs, bool row) {
    auto column = [&](const char16_t* name) { return row ? rs.text(QStringView(name)) : QString(); };
    return {column(u"English"),          column(u"Yoruba"),       column(u"Ibo"),
            column(u"Hausa"),            column(u"MyLang"),       column(u"Lession_Category"),
            column(u"English_desc"),     column(u"Cat_order")};
}

QString shownCategory(const QString& stored) {
    // A category of blanks only counts as blank; any other is returned untrimmed.
    return vb::Trim(stored).isEmpty() ? QStringLiteral("no_category_setup") : stored;
}

QString shownSortOrder(const QString& stored) { return stored.isEmpty() ? QStringLiteral("1") : stored; }

}  // namespace orv::editing
