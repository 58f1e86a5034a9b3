/*
 * Keeps text controls and lists in step with the current row of a recordset, driven by its
 * currentChanged signal.
 */
#include "entryview/BoundBoxes.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "platform/Recordset.h"

namespace orv::entryview {

BoundBoxes::BoundBoxes(db::Recordset& rs, QObject* parent) : QObject(parent), rs_(rs) {}

void BoundBoxes::add(QLineEdit* box, const QString& column) { bound_.push_back({box, column}); }

void BoundBoxes::add(QPlainTextEdit* box, const QString& column) { bound_.push_back({box, column}); }

// Call it once, after the add calls: a second call would connect again and refresh twice per move,
// and a box added later stays unfilled until the next refresh.
void BoundBoxes::bind() {
    connect(&rs_, &db::Recordset::currentChanged, this, &BoundBoxes::refresh);
    refresh();
}

void BoundBoxes::refresh() {
    const bool cur = rs_.hasCurrent();
    for (const Bound& b : bound_) {
        const QString text = cur ? rs_.text(b.column) : QString();
        if (auto* const* line = std::get_if<QLineEdit*>(&b.box))
            (*line)->setText(text);
        else
            std::get<QPlainTextEdit*>(b.box)->setPlainText(text);
    }
}

void followCurrentRow(QListView* list, db::Recordset& rs) {
    QObject::connect(&rs, &db::Recordset::currentChanged, list, [list, &rs] { selectCurrentRow(list, rs); });
}

void selectCurrentRow(QListView* list, const db::Recordset& rs) {
    if (!rs.hasCurrent() || !list->model()) return;
    const QModelIndex idx = list->model()->index(int(rs.position()), 0);
    // Setting the index only when it differs spares the list a needless selection change, for
    // instance when the click itself moved the recordset.
    if (list->currentIndex() != idx) list->setCurrentIndex(idx);
}

}  // namespace orv::entryview
