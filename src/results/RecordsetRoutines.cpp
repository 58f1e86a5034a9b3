/*
 * Turns the remaining rows of a recordset into text, shows that text, and starts new English rows.
 */
#include "results/RecordsetRoutines.h"

#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::results {

QString clipText(const db::Recordset& rs) {
    QString out;
    if (!rs.hasCurrent()) return out;
    // Rows are read by index, so the cursor never moves. From position 2 of 5 rows, the text holds
    // rows 2, 3 and 4.
    for (qsizetype row = rs.position(); row < rs.recordCount(); ++row) {
        for (int f = 0; f < rs.fieldCount(); ++f) {
            if (f > 0) out += u'\t';
            out += rs.textAt(row, f);
        }
        out += u'\r';
    }
    return out;
}

QString showRecordsetText(const db::Recordset& rs, Ui& ui) {
    const QString text = clipText(rs);
    ui.MsgBox(text, mb::OKOnly);
    return text;
}

void addEnglishRecord(db::Recordset& rs, Ui& ui, const QString& english) {
    rs.AddNew();
    rs.setValue(u"English", english);
    ui.MsgBox(QStringLiteral("From FUNCTION ADD ") + english, mb::OKOnly);
}

}  // namespace orv::results
