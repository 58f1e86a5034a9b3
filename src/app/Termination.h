#pragma once

namespace orv {

// Ends the run when another copy's shut-down asks it to: every sound
// control stops and drops the recording it has not saved (nobody is there
// to answer whether to keep it), then the program quits as it does after the
// user's Exit, without asking anything.
void endOnRequest();

}  // namespace orv
