#include "quitter/usecase/onboarding/api/next_button.h"

#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/generated/app_localizations.h"
#include "common/widget/button/app_button.h"

namespace {
constexpr int kNextButtonHeight = 48;
}  // namespace

NextButton::NextButton(std::function<void()> action, bool enabled, std::optional<QString> label,
                       QWidget* parent)
    : LocalizedWidget(parent),
      m_action(std::move(action)),
      m_enabled(enabled),
      m_label(std::move(label)),
      m_button(new AppButton(AppButton::Kind::elevated, QString(), this)) {
  setObjectName("onboarding_next_button");
  m_button->setObjectName("next_button");
  m_button->setFillsWidth(true);
  m_button->setFixedHeight(kNextButtonHeight);
  m_button->setCornerRadius(kNextButtonHeight / 2.0);
  AppTextStyle style;
  style.family = Fonts::poppins();
  style.size = 18;
  style.weight = 600;
  m_button->setTextStyle(style);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_button);
  refresh();
}

void NextButton::setNextEnabled(bool enabled) {
  m_enabled = enabled;
  refresh();
}

void NextButton::setAction(std::function<void()> action) {
  m_action = std::move(action);
  refresh();
}

void NextButton::setLabel(std::optional<QString> label) {
  m_label = std::move(label);
  refresh();
}

QString NextButton::shownLabel() const { return m_button->text(); }

void NextButton::press() {
  if (m_enabled && m_action) m_action();
}

void NextButton::retranslate(const AppLocalizations& texts) {
  m_nextText = texts.global_next();
  refresh();
}

void NextButton::refresh() {
  m_button->setText(m_label.value_or(m_nextText));
  if (m_enabled && m_action) {
    m_button->setOnPressed([this] { press(); });
  } else {
    m_button->setOnPressed({});
  }
}

#include "moc_next_button.cpp"
