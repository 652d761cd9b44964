#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "platform/preference_store.h"

namespace {

void BM_DurableWrite(benchmark::State& state) {
  QTemporaryDir dir;
  PreferenceStore store(dir.path() + "/prefs.sqlite");
  int i = 0;
  for (auto _ : state) {
    const bool ok = QCoro::waitFor(store.setString("quitter", QString("value %1").arg(i++)));
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMicrosecond);

void BM_CachedRead(benchmark::State& state) {
  QTemporaryDir dir;
  PreferenceStore store(dir.path() + "/prefs.sqlite");
  QCoro::waitFor(store.setString("quitter", "{\"quitDate\":\"2025-01-01T00:00:00.000Z\"}"));
  for (auto _ : state) {
    auto value = store.getString("quitter");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_CachedRead);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
