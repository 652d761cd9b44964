#include "quitter/usecase/onboarding/ui/cigs_by_day_page.h"

#include "common/generated/app_localizations.h"

CigsByDayPage::CigsByDayPage(int value, std::function<void(int)> onUpdateCigsByDay,
                             std::function<void()> onNext, std::function<void()> onBack,
                             bool futureDate, QWidget* parent)
    : CigsCountPage(value, std::move(onUpdateCigsByDay), std::move(onNext), std::move(onBack),
                    futureDate, parent) {
  setObjectName("cigs_by_day_page");
}

QString CigsByDayPage::titleFor(const AppLocalizations& texts, bool futureDate) const {
  return futureDate ? texts.wizard2_daily_present_tense() : texts.wizard2_daily();
}

#include "moc_cigs_by_day_page.cpp"
