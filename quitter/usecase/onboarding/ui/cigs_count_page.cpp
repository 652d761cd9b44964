#include "quitter/usecase/onboarding/ui/cigs_count_page.h"

#include "common/widget/app_texts.h"

CigsCountPage::CigsCountPage(int value, std::function<void(int)> onUpdate,
                             std::function<void()> onNext, std::function<void()> onBack,
                             bool futureDate, QWidget* parent)
    : TypedNumberPage(
          TypedNumberText::Kind::count, value,
          [update = std::move(onUpdate)](double typed) { update(static_cast<int>(typed)); },
          std::move(onNext), std::move(onBack), parent),
      m_futureDate(futureDate) {}

void CigsCountPage::setFutureDate(bool futureDate) {
  if (m_futureDate == futureDate) return;
  m_futureDate = futureDate;
  retranslate(appTexts(this));
}

QString CigsCountPage::title(const AppLocalizations& texts) const {
  return titleFor(texts, m_futureDate);
}

#include "moc_cigs_count_page.cpp"
