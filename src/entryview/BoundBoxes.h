#pragma once

#include <QObject>
#include <QString>
#include <variant>
#include <vector>

class QLineEdit;
class QListView;
class QPlainTextEdit;

namespace orv {

namespace db {
class Recordset;
}

namespace entryview {

// Text controls bound to columns of a recordset, a table of column and
// control: each shows its column of the current row, or nothing when no row
// is current. What the user types into them never reaches the row.
class BoundBoxes : public QObject {
    Q_OBJECT
public:
    BoundBoxes(db::Recordset& rs, QObject* parent);

    void add(QLineEdit* box, const QString& column);
    void add(QPlainTextEdit* box, const QString& column);

    // Fills the controls now and after every move of the recordset.
    void bind();
    void refresh();

private:
    struct Bound {
        std::variant<QLineEdit*, QPlainTextEdit*> box;
        QString column;
    };
    db::Recordset& rs_;
    std::vector<Bound> bound_;
};

// A list over the rows of `rs` whose selected row follows the current row
// after every move of the recordset.
void followCurrentRow(QListView* list, db::Recordset& rs);
// Selects the current row in such a list now.
void selectCurrentRow(QListView* list, const db::Recordset& rs);

}  // namespace entryview
}  // namespace orv
