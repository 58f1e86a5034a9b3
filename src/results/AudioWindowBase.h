#pragma once

#include <QDialog>
#include <memory>

#include "dictionary/Forms.h"
#include "dictionary/Languages.h"
#include "entryview/AudioSearchText.h"
#include "entryview/ResultContext.h"

class QGridLayout;
class QVBoxLayout;

namespace orv {

namespace results {

struct AudioWindowControls;

// What the two audio windows have in common: four language buttons that
// step through entries and offer their recordings, the Yoruba replay, a
// "Find Next" over the English texts, the entry list and the entry's fields.
// The controls are the window's own; tests reach them by object name.
class AudioWindowBase : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    AudioWindowBase(BusyCounter& busy, const QString& caption, const QString& name, const entryview::ResultContext& ctx);
    ~AudioWindowBase() override;

    void Form_Load() {}

    // Routines that nothing in the program calls.
    QString Show_Recordset_Text();
    void Add_English_Record(const QString& english);

protected:
    // The language buttons Option5 to Option8.
    virtual void Option5_Click() = 0;  // Yoruba
    virtual void Option6_Click() = 0;  // Ibo
    virtual void Option7_Click() = 0;  // Hausa
    virtual void Option8_Click() = 0;  // Other Lang

    AudioWindowControls& controls() { return *c_; }
    // The row of language buttons; a window may add to it.
    QGridLayout* topRow() const;
    const entryview::ResultContext& context() const { return ctx_; }

private:
    void Option1_Click();   // replay the Yoruba recording
    void Command1_Click();  // "Find Next"
    void DataList1_Click();

    QWidget* buildLanguageButtons();
    QWidget* buildFurtherControls();
    QGridLayout* buildReplayRow(QWidget* extra);
    void connectHandlers();

    entryview::ResultContext ctx_;
    std::unique_ptr<AudioWindowControls> c_;
    QWidget* top_ = nullptr;
};

// The pattern "Find Next" searches the English texts with: the main window's
// search box text as the audio search takes it ("%" for any run, else
// "*text*"); any entry when the box is empty or its text is refused.
QString findNextPattern();

}  // namespace results

}  // namespace orv
