/*
 * Keeps the context of the current run and makes its services on first use. Contexts nest: each
 * remembers the one before it and restores it when destroyed, so they must end in the reverse
 * order of their creation. A service installed by a setter replaces the one held, and references
 * handed out earlier then dangle.
 */
#include "dictionary/AppContext.h"

#include <QDir>

#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/AudioDevice.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

namespace orv {

namespace {
AppContext* g_current = nullptr;
}

const QString kDatabaseFileName = QStringLiteral("Divi_2000.mdb");

AppContext::AppContext(QString programFolder, Settings settings)
    : programFolder_(QDir::cleanPath(programFolder)), settings_(std::move(settings)), previous_(g_current) {
    g_current = this;
}

AppContext::~AppContext() {
    // The states go first, while this context is still current and the data environment still
    // exists, so their destructors can use both.
    states_.clear();
    data_.reset();
    g_current = previous_;
}

AppContext& AppContext::current() {
    if (!g_current)
        throw AppError(err::Unspecified, QStringLiteral("Application"), QStringLiteral("The program is not set up."));
    return *g_current;
}

bool AppContext::exists() { return g_current != nullptr; }

QString AppContext::databasePath() const { return programFolder_ + u'/' + kDatabaseFileName; }

DataEnvironment& AppContext::data() {
    // The database path is not used until something first asks for data, so a context can exist
    // without it.
    if (!data_) data_ = std::make_unique<DataEnvironment>(databasePath());
    return *data_;
}

// The program installs the machine's sound device at start; until then (and
// in tests that install none) the null device answers.
AudioDevice& AppContext::audio() {
    if (!audio_) audio_ = std::make_unique<NullAudioDevice>();
    return *audio_;
}

void AppContext::setAudio(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }

Shell& AppContext::shell() {
    if (!shell_) shell_ = std::make_unique<DesktopShell>();
    return *shell_;
}

void AppContext::setShell(std::unique_ptr<Shell> shell) { shell_ = std::move(shell); }

ProcessControl& AppContext::processes() {
    if (!processes_) processes_ = std::make_unique<SystemProcessControl>();
    return *processes_;
}

void AppContext::setProcesses(std::unique_ptr<ProcessControl> p) { processes_ = std::move(p); }

}  // namespace orv
