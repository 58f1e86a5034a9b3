#pragma once

#include <QString>

#include "platform/Settings.h"

namespace orv::update {

// How the last download ended.
enum class DownloadEnd {
    None,       // no download was started
    Saved,      // the server's version file is in the program folder
    Failed,     // no server, a refused login, a file too large, or no room for it: the folder is as it was
    Abandoned,  // ended by the end of the run: the folder is as it was
};

// The server's version file fetched on a worker thread into the program
// folder, for the check of the next start: nobody waits for the network.
// A server that cannot be reached, refuses the login or sends something too
// large, and a file that cannot be put in place, leave the folder as it was.
// One download at a time: a start while one runs does nothing. When the
// application quits, the download is abandoned at once (see below).
void startVersionDownload(const QString& programFolder, const Settings& settings);

// True while a download started above has not ended.
bool versionDownloadRunning();

// Ends the running download at once, whatever the server does, and waits
// for its thread: the end of the run does not wait for the network, and
// nothing of the download is kept (the last version file stays).
void abandonVersionDownload();

// Waits until the running download (if any) has ended, and tells how the
// last one ended: for tests.
DownloadEnd waitForVersionDownload();

}  // namespace orv::update
