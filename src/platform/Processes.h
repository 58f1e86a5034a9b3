#pragma once

namespace orv {

// Ending the program: this copy quits normally, and other running copies of
// the same program that belong to the same user are asked to end (SIGTERM).
// Copies of other users are never touched.
class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    virtual void terminateOtherCopies() = 0;
    virtual void quit() = 0;

    // Set by the ways out of the program (the main window closed, another
    // copy's shut-down) before they quit: long work in progress asks it and
    // stops without writing its result.
    void requestEnd() { endRequested_ = true; }
    bool endRequested() const { return endRequested_; }

    // The start could not go on and has told the user why: the run quits
    // and ends with status 1, as a start refused before the first window does.
    void endFailedStart() {
        startFailed_ = true;
        quit();
    }
    bool startFailed() const { return startFailed_; }

private:
    bool endRequested_ = false;
    bool startFailed_ = false;
};

class SystemProcessControl : public ProcessControl {
public:
    void terminateOtherCopies() override;
    void quit() override;
};

}  // namespace orv
