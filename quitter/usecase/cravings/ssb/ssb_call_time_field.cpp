/*
 * Shows the call-back window as a labelled drop-down and reports each change of choice as an
 * optional window. Every item carries its meaning as item data, an invalid QVariant for no
 * preference and the enum's number for a window, and value() turns that data back. The combo box
 * itself is bare: showEvent() colours it from the theme, and paintEvent() draws the outline in the
 * room the constructor's margins leave.
 */
#include "quitter/usecase/cravings/ssb/ssb_call_time_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"

namespace {
constexpr int kSsbOutlineInset = 12;
}  // namespace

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
  m_combo->setMinimumHeight(46);
  m_combo->setFrame(false);
  m_combo->addItem(texts.ssb_form_call_time_any(), QVariant());
  for (const SsbCallTime time : SsbCallTimes::all()) {
    m_combo->addItem(SsbCallTimes::label(time), static_cast<int>(time));
  }
  // Index 0 is the item without a preference, so from11to13, number 1, sits at index 2. This holds
  // only while all() lists the windows in the enum's order.
  if (value) m_combo->setCurrentIndex(static_cast<int>(*value) + 1);
  // Inside the outline, clear of its rounded corners.
  auto* box = new QHBoxLayout;
  box->setContentsMargins(kSsbOutlineInset, 2, kSsbOutlineInset, 2);
  box->addWidget(m_combo);
  column->addLayout(box);
  // Connected after the starting index is set, so a preset value does not call onChanged.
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

void SsbCallTimeField::showEvent(QShowEvent* event) {
  // The theme's text colour, on the bare field.
  m_combo->setStyleSheet(
      QStringLiteral("QComboBox { border: none; background: transparent; color: %1; }")
          .arg(AppThemeData::of(this).colorScheme.onSurface.name()));
  QWidget::showEvent(event);
}

void SsbCallTimeField::paintEvent(QPaintEvent*) {
  const InputDecorationThemeData& input = AppThemeData::of(this).inputDecorationTheme;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(input.enabledBorderColor, input.borderWidth));
  const double inset = input.borderWidth / 2;
  // Grows the combo's rectangle by the layout margins, then pulls each edge in by half the pen to
  // keep the stroke inside: with a border 2 wide, the left edge moves by -12 + 1 = -11.
  const QRectF box = QRectF(m_combo->geometry())
                         .adjusted(-kSsbOutlineInset + inset, -2 + inset, kSsbOutlineInset - inset,
                                   2 - inset);
  painter.drawRoundedRect(box, input.borderRadius, input.borderRadius);
}

#include "moc_ssb_call_time_field.cpp"
