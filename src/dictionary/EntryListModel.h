#pragma once

#include <QAbstractListModel>
#include <QPointer>

namespace orv {

namespace db {
class Recordset;
}

// A list over one column of a recordset, row for row in the recordset's
// order; the row's bookmark is available as Qt::UserRole. It follows the
// recordset when rows are added, deleted or re-read.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    EntryListModel(db::Recordset& rs, const QString& column, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    db::Recordset& rs_;
    int field_;
    int key_;
};

}  // namespace orv
