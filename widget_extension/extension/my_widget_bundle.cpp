/*
 * Describes the extension's widgets to the system: their kinds, names, families and the functions
 * that build their views. body() puts the main configuration first and then one per figure, all
 * sharing a single timeline provider. The system version decides the families and the margin
 * setting, while the views are built later, when a configuration's function is called with an
 * entry and an environment.
 */
#include "widget_extension/extension/my_widget_bundle.h"

#include <QWidget>

#include "widget_extension/core/extension_strings.h"
#include "widget_extension/extension/main_widget_view.h"
#include "widget_extension/extension/system_small_widget_view.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_timeline_provider.h"

namespace {

// Holds keys for ExtensionStrings, not finished texts; singleStatConfiguration looks them up.
struct SingleStatTexts {
  const char* displayName;
  const char* description;
};

// Keys do not always resemble the figure's name: timeWonBack takes its title from an
// overall_progress key.
SingleStatTexts singleStatTexts(VelmoraStat stat) {
  switch (stat) {
    case VelmoraStat::daysWithoutSmoking:
      return {"main_days_without_smoking", "widget_description_single_days_quit"};
    case VelmoraStat::cigsAvoided:
      return {"main_cigs_not_smoked", "widget_description_single_cigarettes_not_smoked"};
    case VelmoraStat::moneySaved:
      return {"main_money_saved", "widget_description_single_money_saved"};
    case VelmoraStat::timeWonBack:
      return {"overall_progress_time_won_back_title", "widget_description_single_time_quit"};
  }
  // Reached only by a value outside the enumerators; both pointers are then null.
  return {};
}

}  // namespace

MyWidgetBundle::MyWidgetBundle(ExtensionBuild build)
    : MyWidgetBundle(build, std::make_shared<WidgetTimelineProvider>()) {}

// Takes any provider, but the view functions cast its entries to SimpleEntry, so it must produce
// that type.
MyWidgetBundle::MyWidgetBundle(ExtensionBuild build,
                               std::shared_ptr<const TimelineProvider> provider)
    : m_build(build), m_provider(std::move(provider)) {}

QList<WidgetConfiguration> MyWidgetBundle::body(const SystemVersion& version) const {
  QList<WidgetConfiguration> widgets{mainWidget(version)};
  // The order of this list is the order of the widgets after the main one, so reordering it
  // changes the bundle.
  for (VelmoraStat stat : {VelmoraStat::daysWithoutSmoking, VelmoraStat::cigsAvoided,
                           VelmoraStat::moneySaved, VelmoraStat::timeWonBack}) {
    widgets.append(singleStatConfiguration(stat, version));
  }
  return widgets;
}

WidgetConfiguration MyWidgetBundle::mainWidget(const SystemVersion& version) const {
  const QuitFigures::ExtensionStrings strings;
  // Copied to a local so that the lambda captures the value and not this. The configuration can
  // then outlive the bundle, as it does when body() is called on a temporary.
  const ExtensionBuild build = m_build;
  return WidgetConfiguration{
      kMainKind,
      strings.text("Velmora!"),
      strings.text("widget_description_regular"),
      supportedFamilies(m_build, true, version),
      WidgetStyle::contentMarginsDisabled(version, m_build),
      m_provider,
      [build](const TimelineEntry& entry,
              const WidgetEnvironment& environment) -> std::unique_ptr<QWidget> {
        // The cast is unchecked and relies on the provider's entries being SimpleEntry. QLocale()
        // is read when the view is built, so it follows the default locale of that moment.
        return std::make_unique<MainWidgetView>(static_cast<const SimpleEntry&>(entry),
                                                WidgetViewContext{environment, build, QLocale()});
      }};
}

WidgetConfiguration MyWidgetBundle::singleStatConfiguration(VelmoraStat stat,
                                                            const SystemVersion& version) const {
  const QuitFigures::ExtensionStrings strings;
  const SingleStatTexts texts = singleStatTexts(stat);
  const ExtensionBuild build = m_build;
  // The kind is the figure's raw value, which fromRawValue can turn back into the figure.
  return WidgetConfiguration{
      VelmoraStats::rawValue(stat),
      strings.text(texts.displayName),
      strings.text(texts.description),
      supportedFamilies(m_build, false, version),
      WidgetStyle::contentMarginsDisabled(version, m_build),
      m_provider,
      [build, stat](const TimelineEntry& entry,
                    const WidgetEnvironment& environment) -> std::unique_ptr<QWidget> {
        return std::make_unique<SystemSmallWidgetView>(
            static_cast<const SimpleEntry&>(entry), stat,
            WidgetViewContext{environment, build, QLocale()});
      }};
}

QList<WidgetFamily> MyWidgetBundle::supportedFamilies(ExtensionBuild build, bool mainWidget,
                                                      const SystemVersion& version) {
  // The watch must be handled before the version check: its system numbers are lower, so watch
  // version 10 would fail the phone's limit of 16 and get no families.
  if (build == ExtensionBuild::watch) {
    return {WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular,
            WidgetFamily::accessoryInline, WidgetFamily::accessoryCorner};
  }
  // Version 15.9 gets an empty list and 16.0 a full one. body() still returns all the widgets on
  // older phones, only with nowhere to place them.
  if (version < SystemVersion{16, 0}) return {};
  if (mainWidget) {
    return {WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular,
            WidgetFamily::accessoryInline, WidgetFamily::systemMedium};
  }
  // On the phone a single figure gets the small home screen size and has no rectangular form.
  return {WidgetFamily::systemSmall, WidgetFamily::accessoryCircular,
          WidgetFamily::accessoryInline};
}
