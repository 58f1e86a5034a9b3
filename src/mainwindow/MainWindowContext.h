#pragma once

#include <QString>

namespace orv {

class AvailabilityModel;
class DataEnvironment;
struct MainState;
struct UpdateState;

namespace mainwindow {

// What the main window works on, handed in by whoever makes it: the data
// environment with the shared entry recordset, the window's own public
// variables, the maintenance window's (which the searches read and leave
// for it), the availability boxes' model and the program folder.
struct MainWindowContext {
    DataEnvironment& data;
    MainState& vars;
    UpdateState& update;
    AvailabilityModel& availability;
    QString programFolder;

    // The run's, as the program wires them.
    static MainWindowContext fromRun();
};

}  // namespace mainwindow
}  // namespace orv
