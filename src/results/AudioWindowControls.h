#pragma once

class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv {

class EntryListModel;

namespace entryview {
class EntryFields;
}  // namespace entryview

namespace results {

// The controls of the two audio windows (AudioWindowBase), held by the
// window alone; only the windows' own sources include this. Each widget's
// object name is the control's name, by which the tests find it.
struct AudioWindowControls {
    QToolButton* Option5 = nullptr;  // Yoruba
    QToolButton* Option6 = nullptr;  // Ibo
    QToolButton* Option7 = nullptr;  // Hausa
    QToolButton* Option8 = nullptr;  // Other Lang
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;

    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    QPushButton* Command1 = nullptr;  // "Find Next"
    QPushButton* Command2 = nullptr;  // "Cancel" (no action)
    QLabel* Label1 = nullptr;         // "Play Audio"
    QRadioButton* Option1 = nullptr;  // replay: Yoruba
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option9 = nullptr;
    QRadioButton* Option10 = nullptr;
    entryview::EntryFields* Fields = nullptr;  // txtEnglish ... txtEngID with lblFieldLabel(0..14)
};

}  // namespace results
}  // namespace orv
