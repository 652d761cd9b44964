#include "quitter/usecase/onboarding/ui/pending_onboarding_page.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "quitter/router/placeholder_screen.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"

PendingOnboardingPage::PendingOnboardingPage(const QString& pageClass,
                                             std::function<void()> onForward,
                                             std::function<void()> onBack, bool isLast,
                                             QWidget* parent)
    : OnboardingExtraPage(parent), m_isLast(isLast), m_next(new NextButton(std::move(onForward))) {
  setObjectName("pending_onboarding_page");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 0, 8, 8);
  column->addWidget(new PlaceholderScreen(pageClass, QString()), 1);
  column->addWidget(m_next);
  new OverlayBackButton(this, std::move(onBack));
}

void PendingOnboardingPage::setIsLast(bool isLast) {
  m_isLast = isLast;
  retranslate(appTexts(this));
}

void PendingOnboardingPage::retranslate(const AppLocalizations& texts) {
  m_next->setLabel(m_isLast ? texts.global_finish() : texts.global_next());
}
