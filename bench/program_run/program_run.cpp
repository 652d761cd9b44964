#include "bench/program_run/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

extern char** environ;

ProgramEnvironment::ProgramEnvironment(const std::vector<std::string>& overrides) {
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
      return text.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
    });
    if (!replaced) m_entries.push_back(text);
  }
  m_entries.insert(m_entries.end(), overrides.begin(), overrides.end());
  for (std::string& entry : m_entries) m_pointers.push_back(entry.data());
  m_pointers.push_back(nullptr);
}

ProgramRun runProgram(std::vector<std::string> arguments, ProgramEnvironment& environment) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMegabytes = usage.ru_maxrss / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

std::vector<std::pair<ProgramRun, ProgramRun>> runPairs(int pairs,
                                                        const std::vector<std::string>& first,
                                                        const std::vector<std::string>& second,
                                                        ProgramEnvironment& environment) {
  if (!runProgram(first, environment).ok || !runProgram(second, environment).ok) return {};
  std::vector<std::pair<ProgramRun, ProgramRun>> runs;
  for (int pair = 0; pair < pairs; ++pair) {
    ProgramRun a, b;
    if (pair % 2 == 0) {
      a = runProgram(first, environment);
      b = runProgram(second, environment);
    } else {
      b = runProgram(second, environment);
      a = runProgram(first, environment);
    }
    if (!a.ok || !b.ok) return {};
    runs.emplace_back(a, b);
  }
  return runs;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double loadAverage() {
  double load = 0;
  return getloadavg(&load, 1) == 1 ? load : -1;
}
