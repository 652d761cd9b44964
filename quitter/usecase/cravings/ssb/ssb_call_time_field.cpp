#include "quitter/usecase/cravings/ssb/ssb_call_time_field.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"

SsbCallTimeField::SsbCallTimeField(std::optional<SsbCallTime> value,
                                   std::function<void(std::optional<SsbCallTime>)> onChanged,
                                   QWidget* parent)
    : QWidget(parent) {
  setObjectName("ssb_call_time_field");
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* label = new ThemedTextLabel(texts.ssb_form_call_time(), bodySmallSecondaryTextStyle);
  column->addWidget(label);
  m_combo = new QComboBox;
  m_combo->setObjectName("ssb_call_time_combo");
  m_combo->setMinimumHeight(48);
  m_combo->addItem(texts.ssb_form_call_time_any(), QVariant());
  for (const SsbCallTime time : SsbCallTimes::all()) {
    m_combo->addItem(SsbCallTimes::label(time), static_cast<int>(time));
  }
  if (value) m_combo->setCurrentIndex(static_cast<int>(*value) + 1);
  column->addWidget(m_combo);
  connect(m_combo, &QComboBox::currentIndexChanged, this,
          [this, onChanged = std::move(onChanged)] {
            if (onChanged) onChanged(this->value());
          });
}

std::optional<SsbCallTime> SsbCallTimeField::value() const {
  const QVariant data = m_combo->currentData();
  if (!data.isValid()) return std::nullopt;
  return static_cast<SsbCallTime>(data.toInt());
}
