#pragma once

namespace orv {

// Ends the run when another copy's shut-down asks it to: every sound
// control stops and drops the recording it has not saved (nobody is there
// to answer whether to keep it), then the program quits as it does after the
// user's Exit, without asking anything.
void endOnRequest();

// A request to end through the whole run, from before the first window:
// while the start still shows its messages (no run yet, no event loop but
// the message's own), the message closes and the start is to end there,
// with status 0 and writing nothing more, as a run ended later does; once
// the run has begun, endOnRequest().
class TerminationRequests {
public:
    void requested();
    // From here a request ends the run through endOnRequest().
    void runBegun() { runBegun_ = true; }
    // A request came before the run began: the start ends now.
    bool endedAtStart() const { return endedAtStart_; }

private:
    bool runBegun_ = false;
    bool endedAtStart_ = false;
};

}  // namespace orv
