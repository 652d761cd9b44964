#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs of a program for the start-up benchmarks: each spawned and reaped on its own, so that
// its peak memory is its own.

// One start of a program until it exited: wall time, peak memory and whether it succeeded.
struct ProgramRun {
  double seconds = 0;
  double peakMegabytes = 0;
  bool ok = false;
};

// The environment of this process with the given variables replaced or added.
class ProgramEnvironment {
 public:
  explicit ProgramEnvironment(const std::vector<std::string>& overrides);
  char** data() { return m_pointers.data(); }

 private:
  std::vector<std::string> m_entries;
  std::vector<char*> m_pointers;
};

// Runs the program (`arguments[0]`, a path) to its end, its output dropped.
ProgramRun runProgram(std::vector<std::string> arguments, ProgramEnvironment& environment);

// One run of each program first (the files are then in the page cache, a home is made), then
// `pairs` pairs of runs, the two taking turns at going first so that the machine's load weighs on
// both alike: each pair as (first program's run, second's). Empty when a run fails.
std::vector<std::pair<ProgramRun, ProgramRun>> runPairs(int pairs,
                                                        const std::vector<std::string>& first,
                                                        const std::vector<std::string>& second,
                                                        ProgramEnvironment& environment);

double median(std::vector<double> values);
// The machine's load over the last minute; -1 when unknown.
double loadAverage();
