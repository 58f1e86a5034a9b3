#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

namespace orv {

class MciDevice;

// The face of a multimedia control: play, record (black circle) and stop
// (black rectangle) buttons and a line that says what the control holds.
// Each button sends its command; a command that fails is told to the user.
class MciControlBar : public QWidget {
    Q_OBJECT
public:
    MciControlBar(MciDevice& mmc, QWidget* parent = nullptr);

    // Updates the buttons and the status line from the control.
    void refresh();
    // A note shown in place of the status (why the control is not usable).
    void setProblem(const QString& text);

private:
    void send(const QString& command);
    MciDevice& mmc_;
    // The controls, by their object names.
    QToolButton* PlayButton = nullptr;
    QToolButton* RecordButton = nullptr;
    QToolButton* StopButton = nullptr;
    QLabel* Status = nullptr;
    QTimer* tick_ = nullptr;
    QString problem_;
};

}  // namespace orv
