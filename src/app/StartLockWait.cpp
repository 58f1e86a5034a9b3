/*
 * Builds the hook run at each waiting step: callback first, then pending events, then whether to
 * go on waiting.
 */
#include "app/StartLockWait.h"

#include <QCoreApplication>

#include "app/Termination.h"

namespace orv {

StartLockWait::StartLockWait(TerminationRequests& ends, std::function<void()> waiting)
    : hook_([&ends, waiting = std::move(waiting)] {
          if (waiting) waiting();
          // Lets an end request arrive before the answer below, while clicks and keys stay queued.
          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          return !ends.endedAtStart();
      }) {}

}  // namespace orv
