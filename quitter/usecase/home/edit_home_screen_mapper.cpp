#include "quitter/usecase/home/edit_home_screen_mapper.h"

#include "common/generated/app_localizations.h"

QString EditHomeScreenMapper::getTitle(const AppLocalizations& localizations,
                                       HomeScreenItem item) {
  switch (item) {
    case HomeScreenItem::community: return localizations.mainscreen_help();
    case HomeScreenItem::liveSessions: return localizations.live_session_section_title();
    case HomeScreenItem::achievements: return localizations.mainscreen_achievements();
    case HomeScreenItem::health: return localizations.health_improvements();
    case HomeScreenItem::course: return localizations.section_course();
    case HomeScreenItem::cravings: return localizations.cravings_zero_case_title();
  }
  return {};
}
