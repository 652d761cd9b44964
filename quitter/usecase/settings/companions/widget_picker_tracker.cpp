/*
 * Logs one analytics event, without parameters, for a tapped widget card.
 */
#include "quitter/usecase/settings/companions/widget_picker_tracker.h"

#include "quitter/analytics/analytics_manager.h"

void WidgetPickerTracker::trackWidgetInstall() const {
  AnalyticsManager().logEvent("widget_added_to_home_screen");
}
