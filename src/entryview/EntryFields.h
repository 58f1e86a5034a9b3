#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListView;

namespace orv {

class EntryListModel;

namespace entryview {

class BoundBoxes;

// The fifteen plain boxes of the result windows that show the current entry
// of the shared recordset, each beside a label naming its column ("EngID:").
// They follow every move of the recordset and are read-only: what the user
// could type into them would never reach the row.
class EntryFields : public QWidget {
    Q_OBJECT
public:
    // `withEngIdFirst`: the result window lists EngID first, the audio
    // windows list it last.
    EntryFields(bool withEngIdFirst, QWidget* parent = nullptr);

    static constexpr int kCount = 15;
    QLineEdit* box(const QString& column) const;
    void refresh();

    std::array<QLineEdit*, kCount> boxes{};
    std::array<QLabel*, kCount> lblFieldLabel{};

private:
    std::array<QString, kCount> columns_;
    BoundBoxes* bound_;
};

// The list of every entry's English text, bound to the shared recordset.
QListView* makeEntryList(QWidget* parent, EntryListModel** model);

// A click in such a list: the clicked entry becomes the current row. A
// failure shows its description (exclamation, "Error"). Returns whether the
// row moved.
bool entryListClick(QListView* list, EntryListModel* model);

}  // namespace entryview
}  // namespace orv
