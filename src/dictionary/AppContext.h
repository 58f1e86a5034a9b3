#pragma once

#include <QString>
#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "dictionary/WindowServices.h"
#include "platform/Settings.h"

namespace orv {

class DataEnvironment;
class AudioDevice;
class Shell;
class ProcessControl;

// What one run of the program shares: the program folder, the settings, the
// data environment with the shared entry recordset, the platform services,
// and the state objects of the windows (their public variables), which live
// as long as the run while the windows themselves come and go.
//
// One context is current at a time; tests make a fresh one per case.
class AppContext {
public:
    explicit AppContext(QString programFolder, Settings settings = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    static AppContext& current();
    static bool exists();

    // The program folder without a trailing separator; full media paths are
    // this folder followed by the stored path.
    const QString& programFolder() const { return programFolder_; }
    QString databasePath() const;
    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }

    DataEnvironment& data();

    AudioDevice& audio();
    void setAudio(std::unique_ptr<AudioDevice> device);
    Shell& shell();
    void setShell(std::unique_ptr<Shell> shell);
    ProcessControl& processes();
    void setProcesses(std::unique_ptr<ProcessControl> p);

    // The windows each part of the program provides to the others, installed
    // once by the program's wiring (tests install fakes).
    WindowServices& services() { return services_; }

    // The state object of type S (a window's public variables), created
    // value-initialised on first use.
    template <typename S>
    S& state() {
        auto it = states_.find(std::type_index(typeid(S)));
        if (it == states_.end()) it = states_.emplace(std::type_index(typeid(S)), std::make_shared<S>()).first;
        return *std::any_cast<std::shared_ptr<S>&>(it->second);
    }

private:
    QString programFolder_;
    Settings settings_;
    std::unique_ptr<DataEnvironment> data_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<ProcessControl> processes_;
    std::unordered_map<std::type_index, std::any> states_;
    WindowServices services_;
    AppContext* previous_ = nullptr;
};

inline AppContext& app() { return AppContext::current(); }

}  // namespace orv
