#pragma once

#include <functional>

#include "platform/Database.h"

namespace orv {

class TerminationRequests;

// The start's wait for a dictionary that another program holds, before the
// run has begun (kept while the program folder is made ready): after each
// short sleep of the wait `waiting` runs (the splash shows), the events that
// came meanwhile are let in, another copy's request to end among them, and
// the wait goes on only while no request has come. One that came ends the
// wait at that step, and the start with it, with no clock involved.
class StartLockWait {
public:
    StartLockWait(TerminationRequests& ends, std::function<void()> waiting);

private:
    db::OnLockWait hook_;
};

}  // namespace orv
