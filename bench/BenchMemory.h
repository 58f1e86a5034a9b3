#pragma once

namespace orv::bench {

// The process's peak resident set since the last resetPeakResident(), in
// MiB (Linux: VmHWM; 0 where it cannot be read).
double peakResidentMiB();

// Starts a new peak at the current resident set, so that peakResidentMiB()
// afterwards counts only what the measured work added.
void resetPeakResident();

// The current resident set in MiB.
double residentMiB();

// Another process's peak resident set in MiB (0 where it cannot be read).
double peakResidentMiBOf(long long pid);

}  // namespace orv::bench
