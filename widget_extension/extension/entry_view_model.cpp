/*
 * Calculates an entry's figures for the entry's date rather than the current time, so a view built
 * ahead of time shows what holds at that date.
 */
#include "widget_extension/extension/entry_view_model.h"

#include "widget_extension/core/quitter_view_model_builder.h"

QuitFigures::QuitterViewModel entryViewModel(const SimpleEntry& entry, bool shortForm,
                                             const QLocale& locale) {
  const QuitFigures::QuitterViewModelBuilder builder(locale);
  if (!entry.quitter()) return builder.placeholderViewModel();
  return builder.makeQuitterViewModel(
      QuitFigures::QuitStatsCalculator(*entry.quitter(), entry.date()), shortForm);
}
