#include "editing/EditContext.h"

#include "dictionary/DataEnvironment.h"
#include "dictionary/UpdateState.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"

namespace orv {

db::Recordset& EditContext::rs() const { return data.rsCommand1(); }

qint64 EditContext::currentEngID() const {
    const db::Recordset& r = rs();
    return r.hasCurrent() ? r.value(u"EngID").toLongLong() : 0;
}

bool EditContext::goToEditedRow() const {
    if (st.editedEngID == 0) return rs().hasCurrent();
    if (currentEngID() == st.editedEngID) return true;
    db::Recordset& r = rs();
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

}  // namespace orv
