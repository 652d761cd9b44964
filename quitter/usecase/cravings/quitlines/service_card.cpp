/*
 * Lays out a contact card as a column of title, optional body and action button, and paints its
 * background by hand beneath them. The action goes straight to the button, so a click elsewhere on
 * the card does nothing.
 */
#include "quitter/usecase/cravings/quitlines/service_card.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/theme/widgets/card_theme.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_text_button.h"

ServiceCard::ServiceCard(const QString& title, const std::optional<QString>& body,
                         const QString& actionLabel, std::function<void()> action,
                         ButtonType buttonType, QWidget* parent)
    : QWidget(parent) {
  setObjectName("service_card");
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(8);
  auto* titleLabel = new ThemedTextLabel(title, [](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.titleMedium;
    style.size = 18;
    return style;
  });
  titleLabel->setObjectName("service_card_title");
  titleLabel->setWordWrap(true);
  column->addWidget(titleLabel);
  // Without a body no label is created, so no empty line or extra spacing remains.
  if (body) {
    auto* bodyLabel = new ThemedTextLabel(*body, bodySmallSecondaryTextStyle);
    bodyLabel->setObjectName("service_card_body");
    bodyLabel->setWordWrap(true);
    column->addWidget(bodyLabel);
  }
  // The cast gives both branches a common type, as the two button classes don't convert to each
  // other. Only one branch runs, so action is moved once.
  QWidget* button = buttonType == ButtonType::elevated
                        ? static_cast<QWidget*>(new AppElevatedButton(actionLabel, std::move(action)))
                        : new AppTextButton(actionLabel, std::move(action));
  button->setObjectName("service_card_action");
  // Trailing alignment keeps the button at its natural width and mirrors it in right-to-left
  // layouts.
  column->addWidget(button, 0, Qt::AlignTrailing);
}

void ServiceCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppThemeData& theme = AppThemeData::of(this);
  const QColor color = theme.isDark() ? QColor(0xFF272727) : theme.cardColor;
  const double radius = cardRadius();
  // The inset leaves room for the shadow: at a height of 100 the card ends at 98 and its shadow at
  // 99.5.
  const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -2);
  // A soft shadow under the raised card.
  QPainterPath shadow;
  shadow.addRoundedRect(card.translated(0, 1.5), radius, radius);
  painter.fillPath(shadow, QColor(0, 0, 0, theme.isDark() ? 90 : 40));
  QPainterPath shape;
  shape.addRoundedRect(card, radius, radius);
  painter.fillPath(shape, color);
}

#include "moc_service_card.cpp"
