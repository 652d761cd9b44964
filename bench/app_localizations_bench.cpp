#include <benchmark/benchmark.h>

#include "common/generated/app_localizations.h"

namespace {

void BM_LookupAppLocalizations(benchmark::State& state) {
  const Locale locale{"pt", "", "BR"};
  for (auto _ : state) {
    auto catalogue = lookupAppLocalizations(locale);
    benchmark::DoNotOptimize(catalogue);
  }
}
BENCHMARK(BM_LookupAppLocalizations);

void BM_PlainText(benchmark::State& state) {
  const auto catalogue = lookupAppLocalizations({"en", "", ""});
  for (auto _ : state) {
    QString text = catalogue->global_retry();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PlainText);

// The plural rules are built on the first plural message; the loop measures the calls after it.
void BM_PluralMessage(benchmark::State& state) {
  const auto catalogue = lookupAppLocalizations({"en", "", ""});
  qint64 count = 0;
  for (auto _ : state) {
    QString text = catalogue->time_day(count++ % 1000);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PluralMessage);

void BM_GroupedPluralMessage(benchmark::State& state) {
  const auto catalogue = lookupAppLocalizations({"en", "", ""});
  const QString tags = QStringLiteral("#smokefree #quitsmoking #Velmora #healthjourney");
  const QString account = QStringLiteral("@velmora");
  qint64 count = 1000;
  for (auto _ : state) {
    QString text = catalogue->social_media_achievement_cigarettes(count++, tags, account);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GroupedPluralMessage);

}  // namespace

BENCHMARK_MAIN();
