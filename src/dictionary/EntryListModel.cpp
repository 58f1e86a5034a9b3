/*
 * Shows one recordset column as a list by reading the recordset on every call, so it holds no rows
 * and the recordset must outlive it.
 */
#include "dictionary/EntryListModel.h"

#include "platform/Recordset.h"

namespace orv {

EntryListModel::EntryListModel(db::Recordset& rs, const QString& column, QObject* parent)
    : QAbstractListModel(parent), rs_(rs), field_(rs.fieldIndex(column)), key_(rs.fieldIndex(u"EngID")) {
    connect(&rs_, &db::Recordset::rowsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int EntryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rs_.recordCount()); }

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    // A negative field_ gives empty values, though rowCount() still counts the rows.
    if (!index.isValid() || field_ < 0) return {};
    if (role == Qt::DisplayRole) return rs_.textAt(index.row(), field_);
    if (role == Qt::UserRole && key_ >= 0) return rs_.textAt(index.row(), key_);
    return {};
}

}  // namespace orv
