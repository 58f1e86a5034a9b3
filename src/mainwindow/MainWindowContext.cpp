/*
 * Builds the main window's context from the running AppContext: references to its shared objects,
 * and the program folder held by value.
 */
#include "mainwindow/MainWindowContext.h"

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "mainwindow/MainState.h"
#include "editing/UpdateState.h"

namespace orv::mainwindow {

MainWindowContext MainWindowContext::fromRun() {
    AppContext& a = app();
    return {a.data(), a.state<MainState>(), a.state<UpdateState>(), a.state<AvailabilityModel>(), a.programFolder()};
}

}  // namespace orv::mainwindow
