#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "keyboards/AccentedKeys.h"
#include "keyboards/PadClasses.h"

class QPlainTextEdit;
class QPushButton;

namespace orv::keyboards {

// The accented keyboard pad: a text box, the accented keys, Cancel and OK.
// One design serves all twelve pad classes; the class's configuration picks
// the key set, and the commit that OK runs is handed in by whoever makes
// the pad (KeyboardPads), so that the pad itself knows nothing of targets.
class AccentedPad : public QDialog {
    Q_OBJECT
public:
    using Commit = std::function<void(AccentedPad&)>;
    explicit AccentedPad(PadClass pad = PadClass::Keyboard9Y, Commit commit = {});

    static const QString kCaption;

    void Form_Load() {}
    const PadConfig& config() const { return config_; }

    QString text() const;
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A key types its letters over the selection, or at the caret, and the
    // focus goes back to the text box. The clipboard is never used.
    void Command1_Click(int index);
    // Empties the text; the pad stays open.
    void Cancel_Click();
    // OK commits, once per opening: on a click or when the user moves the
    // focus onto it.
    void OKAY_Click();
    void OKAY_GotFocus();

    QWidget* focusControl(int code) const;
    void commitOnce();

    const PadConfig& config_;
    Commit commit_;
    bool committed_ = false;

    // The controls, by their object names; the keys are "Command1_<index>".
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, kKeyCount> Command1{};  // nullptr for keys the pad's set lacks
    QPushButton* Cancel = nullptr;
    QPushButton* OKAY = nullptr;
};

}  // namespace orv::keyboards
