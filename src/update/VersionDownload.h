#pragma once

#include <QString>

#include "platform/Settings.h"

namespace orv::update {

// The server's version file fetched on a worker thread into the program
// folder, for the check of the next start: nobody waits for the network.
// A server that cannot be reached, refuses the login or sends something too
// large, and a file that cannot be put in place, leave the folder as it was.
// One download at a time: a start while one runs does nothing.
void startVersionDownload(const QString& programFolder, const Settings& settings);

// True while a download started above has not ended.
bool versionDownloadRunning();

// Waits until the running download (if any) has ended: for the end of the
// run and for tests.
void waitForVersionDownload();

}  // namespace orv::update
