#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <functional>
#include <memory>
#include <optional>

#include "watch_extension/interface/complication_family.h"
#include "watch_extension/interface/complication_template.h"
#include "widget_extension/core/quit_stats_calculator.h"
#include "widget_extension/core/quitter.h"
#include "widget_extension/core/user_stats_number_formatter.h"

class TimeProvider;

// The complications' data source: one entry for the present moment, computed afresh at every
// request from the quit data kept on the watch; no timeline is kept, nothing is reloaded. The
// cigarettes not smoked in every family that shows text, and in the large modular family also
// the money saved and the days without smoking. Callable from any thread.
class ComplicationController {
 public:
  static constexpr const char* kUtilitarianImage = "Complication/Utilitarian";

  struct Setup {
    // The watch's stored quit data (WatchSyncService::loadLocalQuitter).
    std::function<std::optional<QuitFigures::Quitter>()> loadLocalQuitter;
    std::shared_ptr<TimeProvider> clock;
    QLocale locale;
  };

  explicit ComplicationController(Setup setup);

  // None for a family without a template.
  std::optional<ComplicationTimelineEntry> getCurrentTimelineEntry(ComplicationFamily family) const;
  // The family's template from the same stored data; the large modular one with each row's
  // columns swapped (label first).
  std::optional<ComplicationTemplate> getLocalizableSampleTemplate(ComplicationFamily family) const;
  QList<ComplicationTimelineEntry> getTimelineEntries(ComplicationFamily family,
                                                      const QDateTime& afterDate, int limit) const;

  QString complicationCigarettesText() const;
  QString complicationMoneyText() const;
  QString complicationDaysText() const;

 private:
  std::optional<ComplicationTemplate> makeTemplate(ComplicationFamily family) const;
  // The stored quit data's figures now; none without data or with a quit date that does not
  // parse.
  std::optional<QuitFigures::QuitStatsCalculator> calculator() const;

  Setup m_setup;
  QuitFigures::UserStatsNumberFormatter m_numberFormatter;
};
