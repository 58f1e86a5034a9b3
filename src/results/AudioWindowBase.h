#pragma once

#include <QDialog>

#include "dictionary/Forms.h"
#include "dictionary/Languages.h"
#include "entryview/AudioSearchText.h"

class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orv {

class EntryListModel;

namespace results {

class EntryFields;

// What the two audio windows have in common: four language buttons that
// step through entries and offer their recordings, the Yoruba replay, a
// "Find Next" over the English texts, the entry list and the entry's fields.
class AudioWindowBase : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    AudioWindowBase(BusyCounter& busy, const QString& caption, const QString& name);

    void Form_Load() {}

    virtual void Option5_Click() = 0;  // Yoruba
    virtual void Option6_Click() = 0;  // Ibo
    virtual void Option7_Click() = 0;  // Hausa
    virtual void Option8_Click() = 0;  // Other Lang
    void Option1_Click();              // replay the Yoruba recording
    void Command1_Click();             // "Find Next"
    void DataList1_Click();
    // Routines that nothing in the program calls.
    QString Show_Recordset_Text();
    void Add_English_Record(const QString& english);

    QToolButton* Option5 = nullptr;
    QToolButton* Option6 = nullptr;
    QToolButton* Option7 = nullptr;
    QToolButton* Option8 = nullptr;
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
    EntryFields* Fields = nullptr;  // txtEnglish ... txtEngID with lblFieldLabel(0..14)

protected:
    // Where the further controls go (the audio search window keeps them
    // beyond its small visible area).
    QWidget* extraArea() const { return extra_; }
    QWidget* extra_ = nullptr;
    QWidget* top_ = nullptr;
};

// The pattern "Find Next" searches the English texts with: the main window's
// search box text as the audio search takes it ("%" for any run, else
// "*text*"); any entry when the box is empty or its text is refused.
QString findNextPattern();

}  // namespace results

}  // namespace orv
