#include "watch_extension/interface/complication_controller.h"

#include "platform/time_provider.h"
#include "widget_extension/core/extension_strings.h"
#include "widget_extension/core/quit_stats_calculator.h"
#include "widget_extension/core/quitter_view_model_builder.h"

namespace {

// The figures' fixed companions; they are not translated.
const QString kComplicationCigarettesUnit = QStringLiteral("CIG");
const QString kComplicationDaysUnit = QStringLiteral("Free");
const QString kComplicationPlaceholder = QStringLiteral("...");

}  // namespace

ComplicationController::ComplicationController(Setup setup)
    : m_setup(std::move(setup)), m_numberFormatter(m_setup.locale) {}

std::optional<ComplicationTimelineEntry> ComplicationController::getCurrentTimelineEntry(
    ComplicationFamily family) const {
  std::optional<ComplicationTemplate> made = makeTemplate(family);
  if (!made) return std::nullopt;
  return ComplicationTimelineEntry{m_setup.clock->now(), *made};
}

std::optional<ComplicationTemplate> ComplicationController::getLocalizableSampleTemplate(
    ComplicationFamily family) const {
  std::optional<ComplicationTemplate> sample = makeTemplate(family);
  if (sample && sample->kind == ComplicationTemplate::Kind::modularLargeColumns) {
    for (QStringList& row : sample->rows) std::reverse(row.begin(), row.end());
  }
  return sample;
}

QList<ComplicationTimelineEntry> ComplicationController::getTimelineEntries(ComplicationFamily,
                                                                            const QDateTime&,
                                                                            int) const {
  return {};
}

std::optional<ComplicationTemplate> ComplicationController::makeTemplate(
    ComplicationFamily family) const {
  using Kind = ComplicationTemplate::Kind;
  const auto stack = [this](Kind kind) {
    return ComplicationTemplate{
        kind, {{complicationCigarettesText()}, {kComplicationCigarettesUnit}}, {}};
  };
  const auto flat = [this](Kind kind) {
    return ComplicationTemplate{
        kind, {{complicationCigarettesText() + " " + kComplicationCigarettesUnit}}, {}};
  };
  switch (family) {
    case ComplicationFamily::modularSmall:
      return stack(Kind::modularSmallStackText);
    case ComplicationFamily::modularLarge:
      return ComplicationTemplate{
          Kind::modularLargeColumns,
          {{complicationCigarettesText(), kComplicationCigarettesUnit},
           {complicationMoneyText(),
            QuitFigures::ExtensionStrings(m_setup.locale).text("main_money_saved_alone")},
           {complicationDaysText(), kComplicationDaysUnit}},
          {}};
    case ComplicationFamily::utilitarianSmall:
      return ComplicationTemplate{Kind::utilitarianSmallSquare, {}, kUtilitarianImage};
    case ComplicationFamily::utilitarianLarge:
      return flat(Kind::utilitarianLargeFlat);
    case ComplicationFamily::circularSmall:
      return stack(Kind::circularSmallStackText);
    case ComplicationFamily::utilitarianSmallFlat:
      return flat(Kind::utilitarianSmallFlat);
    case ComplicationFamily::extraLarge:
      return stack(Kind::extraLargeStackText);
    case ComplicationFamily::graphicCorner:
    case ComplicationFamily::graphicBezel:
    case ComplicationFamily::graphicCircular:
    case ComplicationFamily::graphicRectangular:
    case ComplicationFamily::graphicExtraLarge:
      break;
  }
  return std::nullopt;
}

std::optional<QuitFigures::QuitStatsCalculator> ComplicationController::calculator() const {
  const std::optional<QuitFigures::Quitter> quitter = m_setup.loadLocalQuitter();
  if (!quitter) return std::nullopt;
  QuitFigures::QuitStatsCalculator calculator(*quitter, m_setup.clock->now());
  // A quit date that does not parse gives no figures.
  if (!calculator.millisecondsSinceQuit()) return std::nullopt;
  return calculator;
}

QString ComplicationController::complicationCigarettesText() const {
  const auto calculator = this->calculator();
  if (!calculator) return kComplicationPlaceholder;
  return m_numberFormatter.formatNumber(
      QuitFigures::QuitStatsCalculator::wholeNumber(calculator->cigarettesNotSmoked()));
}

QString ComplicationController::complicationMoneyText() const {
  const auto calculator = this->calculator();
  if (!calculator) return kComplicationPlaceholder;
  return QuitFigures::QuitterViewModelBuilder(m_setup.locale).moneySavedText(*calculator);
}

QString ComplicationController::complicationDaysText() const {
  const auto calculator = this->calculator();
  if (!calculator) return kComplicationPlaceholder;
  return m_numberFormatter.formatNumber(calculator->timeSinceQuit()->day.value_or(0));
}
