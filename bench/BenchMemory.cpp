/*
 * Reads resident-set figures in MiB from Linux's /proc status files and resets the kernel's peak
 * counter through clear_refs.
 */
#include "BenchMemory.h"

#include <fstream>
#include <string>

namespace orv::bench {

namespace {

// The kernel writes the figure in kB after some blanks, which stol skips, so 204800 kB gives
// 200.0.
double statusMiB(const char* field, const std::string& status = "/proc/self/status") {
    std::ifstream f(status);
    std::string line;
    const std::string prefix = field;
    while (std::getline(f, line))
        if (line.rfind(prefix, 0) == 0) return double(std::stol(line.substr(prefix.size()))) / 1024.0;
    return 0;
}

}  // namespace

double peakResidentMiB() { return statusMiB("VmHWM:"); }

double residentMiB() { return statusMiB("VmRSS:"); }

double peakResidentMiBOf(long long pid) { return statusMiB("VmHWM:", "/proc/" + std::to_string(pid) + "/status"); }

void resetPeakResident() {
    // "5" resets the peak resident set to the current one.
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

}  // namespace orv::bench
