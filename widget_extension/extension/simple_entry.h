#pragma once

#include <optional>

#include "widget_extension/core/quitter.h"
#include "widget_extension/widget_kit/timeline_entry.h"

// A timeline entry of the Velmora widgets: the moment and the raw quit data (none when none
// could be read); the views compute the figures of that moment.
class SimpleEntry : public TimelineEntry {
 public:
  SimpleEntry(QDateTime date, std::optional<QuitFigures::Quitter> quitter)
      : m_date(std::move(date)), m_quitter(std::move(quitter)) {}

  QDateTime date() const override { return m_date; }
  const std::optional<QuitFigures::Quitter>& quitter() const { return m_quitter; }

 private:
  QDateTime m_date;
  std::optional<QuitFigures::Quitter> m_quitter;
};
