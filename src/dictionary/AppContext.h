#pragma once

#include <QString>
#include <any>
#include <memory>
#include <stdexcept>
#include <tuple>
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
    // value-initialised on first use. A state that names its parts
    // (`using StateParts = std::tuple<...>`, each a base of it) makes them
    // reachable by their own types as it is made, so that a layer below the
    // window asks for the part it sees and gets that part of the one state.
    // A part asked for before its state was made would be a second copy:
    // making the state then fails loudly.
    template <typename S>
    S& state() {
        auto it = states_.find(std::type_index(typeid(S)));
        if (it == states_.end()) {
            auto made = std::make_shared<S>();
            if constexpr (requires { typename S::StateParts; })
                shareParts(made, static_cast<typename S::StateParts*>(nullptr));
            it = states_.emplace(std::type_index(typeid(S)), std::move(made)).first;
        }
        return *std::any_cast<std::shared_ptr<S>&>(it->second);
    }

private:
    template <typename S, typename... Parts>
    void shareParts(const std::shared_ptr<S>& whole, std::tuple<Parts...>*) {
        (sharePart<Parts>(whole), ...);
    }
    template <typename Part, typename S>
    void sharePart(const std::shared_ptr<S>& whole) {
        const std::shared_ptr<Part> part(whole, static_cast<Part*>(whole.get()));
        if (!states_.emplace(std::type_index(typeid(Part)), part).second)
            throw std::logic_error("a part of a window's state was made before the state itself");
    }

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
