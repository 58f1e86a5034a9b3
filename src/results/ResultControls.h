#pragma once

class QCheckBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace orv {

class EntryListModel;
class MciDevice;
class PictureBox;

namespace entryview {
class BoundBoxes;
class EntryFields;
}  // namespace entryview

namespace results {

// The controls of the search result window `play_all_searches`, held by the
// window alone; only its own source includes this. Each widget's object
// name is the control's name (TextBox1, Command4, Option13, CheckBox7, ...),
// by which the accented pads and the tests find it.
struct ResultControls {
    QLineEdit* TextBox1 = nullptr;       // English
    QPlainTextEdit* TextBox2 = nullptr;  // English_desc
    QLineEdit* TextBox3 = nullptr;       // Yoruba
    QLineEdit* TextBox4 = nullptr;       // Ibo
    QLineEdit* TextBox5 = nullptr;       // Hausa
    QLineEdit* TextBox6 = nullptr;       // Lession_Category

    // Availability boxes by their numbers (1-3, 7-15; there are no 4-6).
    QCheckBox* CheckBox[16] = {};
    PictureBox* Picture1 = nullptr;

    QPushButton* Command1 = nullptr;  // "Exit"
    QPushButton* Command2 = nullptr;  // "Cancel" (no action)
    QPushButton* Command3 = nullptr;  // "Find Previous"
    QPushButton* Command4 = nullptr;  // "Find Next"
    QPushButton* Command5 = nullptr;  // "Previous"
    QPushButton* Command6 = nullptr;  // "Update Data"
    QPushButton* Command7 = nullptr;  // "Exit"

    // Media buttons by their numbers (5-8 translated-audio searches, 11-22
    // the media grid) and the neutral focus targets 2, 3, 4, 9, 10.
    QToolButton* Option[23] = {};
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option9 = nullptr;
    QRadioButton* Option10 = nullptr;

    QListView* DataList1 = nullptr;
    EntryListModel* DataList1Model = nullptr;
    entryview::EntryFields* Fields = nullptr;  // txtEngID, txtEnglish, ...
    MciDevice* mmcAudio = nullptr;  // plays the entry's recordings

    entryview::BoundBoxes* bound = nullptr;   // TextBox1 .. TextBox6 on their columns
    QWidget* extraArea = nullptr;  // the further controls, right of the design area
};

}  // namespace results
}  // namespace orv
