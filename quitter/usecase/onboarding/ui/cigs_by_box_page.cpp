#include "quitter/usecase/onboarding/ui/cigs_by_box_page.h"

#include "common/generated/app_localizations.h"

CigsByBoxPage::CigsByBoxPage(int value, std::function<void(int)> onUpdateCigsByBox,
                             std::function<void()> onNext, std::function<void()> onBack,
                             bool futureDate, QWidget* parent)
    : CigsCountPage(value, std::move(onUpdateCigsByBox), std::move(onNext), std::move(onBack),
                    futureDate, parent) {
  setObjectName("cigs_by_box_page");
}

QString CigsByBoxPage::titleFor(const AppLocalizations& texts, bool futureDate) const {
  return futureDate ? texts.wizard2_box_present_tense() : texts.wizard2_box();
}

#include "moc_cigs_by_box_page.cpp"
