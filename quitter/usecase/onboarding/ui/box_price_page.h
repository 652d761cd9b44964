#pragma once

#include <optional>

#include "quitter/data/quitter_currency.h"
#include "quitter/usecase/onboarding/ui/typed_number_page.h"

class AppTextButton;
class OnboardingAnswer;

// The questionnaire's page for the price of a pack, with its currency: up to two decimals,
// regrouped as typed; the currency sheet picks the currency.
class BoxPricePage : public TypedNumberPage {
  Q_OBJECT
 public:
  BoxPricePage(double price, std::optional<QuitterCurrency> currency,
               std::function<void(double)> onUpdateBoxPrice,
               std::function<void(const QuitterCurrency&)> onUpdateQuitterCurrency,
               std::function<void()> onForward, std::function<void()> onBack,
               QWidget* parent = nullptr);

  const std::optional<QuitterCurrency>& currency() const { return m_currency; }
  // A currency chosen outside the page (the default one found for the device).
  void setCurrency(const std::optional<QuitterCurrency>& currency);
  // What the currency sheet's choice does.
  void pickCurrency(const QuitterCurrency& currency);

 protected:
  QString title(const AppLocalizations& texts) const override;
  void retranslate(const AppLocalizations& texts) override;

 private:
  void showCurrency();

  std::optional<QuitterCurrency> m_currency;
  std::function<void(const QuitterCurrency&)> m_onUpdateQuitterCurrency;
  OnboardingAnswer* m_symbolBefore;
  OnboardingAnswer* m_symbolAfter;
  QWidget* m_gapBefore;
  QWidget* m_gapAfter;
  AppTextButton* m_currencyButton;
};
