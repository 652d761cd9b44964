#include "quitter/usecase/onboarding/ui/box_price_page.h"

#include <QHBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/onboarding_answer.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "platform/detached_task.h"
#include "quitter/widgets/app_currency_picker.h"

namespace {
QWidget* priceSymbolGap() {
  auto* gap = new QWidget;
  gap->setFixedWidth(8);
  return gap;
}
}  // namespace

BoxPricePage::BoxPricePage(double price, std::optional<QuitterCurrency> currency,
                           std::function<void(double)> onUpdateBoxPrice,
                           std::function<void(const QuitterCurrency&)> onUpdateQuitterCurrency,
                           std::function<void()> onForward, std::function<void()> onBack,
                           QWidget* parent)
    : TypedNumberPage(TypedNumberText::Kind::price, price, std::move(onUpdateBoxPrice),
                      std::move(onForward), std::move(onBack), parent),
      m_currency(std::move(currency)),
      m_onUpdateQuitterCurrency(std::move(onUpdateQuitterCurrency)),
      m_symbolBefore(new OnboardingAnswer(QString())),
      m_symbolAfter(new OnboardingAnswer(QString())),
      m_gapBefore(priceSymbolGap()),
      m_gapAfter(priceSymbolGap()) {
  setObjectName("box_price_page");
  m_symbolBefore->setObjectName("currency_symbol_before");
  m_symbolAfter->setObjectName("currency_symbol_after");
  // Symbol and gap before the typed text; after the cursor, gap and symbol.
  const int text = answerTextIndex();
  answerRow()->insertWidget(text, m_gapBefore);
  answerRow()->insertWidget(text, m_symbolBefore);
  const int afterCursor = answerTextIndex() + 3;
  answerRow()->insertWidget(afterCursor, m_symbolAfter);
  answerRow()->insertWidget(afterCursor, m_gapAfter);

  m_currencyButton = new AppTextButton(QString(), [this] {
    runDetached(AppCurrencyPicker::show(
                    this, [this](const QuitterCurrency& picked) { pickCurrency(picked); }),
                "Picking the currency of the pack price");
  });
  m_currencyButton->setObjectName("currency_button");
  addBelowAnswer(m_currencyButton);
  showCurrency();
}

void BoxPricePage::setCurrency(const std::optional<QuitterCurrency>& currency) {
  m_currency = currency;
  showCurrency();
  retranslate(appTexts(this));
}

void BoxPricePage::pickCurrency(const QuitterCurrency& currency) {
  setCurrency(currency);
  if (m_onUpdateQuitterCurrency) m_onUpdateQuitterCurrency(currency);
}

QString BoxPricePage::title(const AppLocalizations& texts) const { return texts.wizard2_price(); }

void BoxPricePage::retranslate(const AppLocalizations& texts) {
  TypedNumberPage::retranslate(texts);
  m_currencyButton->setText(m_currency ? texts.currency_change() : texts.currency_pick());
}

void BoxPricePage::showCurrency() {
  const bool left = m_currency && m_currency->symbolOnLeft();
  const bool right = m_currency && !m_currency->symbolOnLeft();
  const bool spaced = m_currency && m_currency->spaceBetweenAmountAndSymbol();
  const QString symbol = m_currency ? m_currency->symbol() : QString();
  m_symbolBefore->setText(left ? symbol : QString());
  m_symbolBefore->setVisible(left);
  m_gapBefore->setVisible(spaced);
  m_symbolAfter->setText(right ? symbol : QString());
  m_symbolAfter->setVisible(right);
  m_gapAfter->setVisible(spaced);
}

#include "moc_box_price_page.cpp"
