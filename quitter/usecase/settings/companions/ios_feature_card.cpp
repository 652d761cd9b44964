/*
 * Stacks a heading, an explanation, the caller's preview and a button in one card. The tap handler
 * passes through the constructor to the button, which is built by a helper. Both texts get their
 * style from a function of the widget rather than a fixed style, so it can be worked out from the
 * theme that applies to the label.
 */
#include "quitter/usecase/settings/companions/ios_feature_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/material_icon.h"

namespace {

constexpr char32_t kIosFeatureCardButtonIcon = 0xE48E;

// The text button with the "open" icon after its label.
QWidget* openInstructionsButton(const QString& text, std::function<void()> onTap) {
  auto* button = new AppTextButton(text, std::move(onTap));
  button->setObjectName("ios_feature_card_button");
  // Keeps the label clear of the icon, which is not part of the label but is laid over the button
  // by the layout below. The same padding on both sides keeps the label balanced.
  button->setLabelPadding(QMargins(22, 0, 22, 0));
  auto* inside = new QHBoxLayout(button);
  inside->setContentsMargins(8, 0, 8, 0);
  // Pushes the icon to the end edge, which is the left one in a right-to-left layout.
  inside->addStretch();
  auto* icon = new MaterialIcon(kIosFeatureCardButtonIcon, 18);
  // Lets presses on the icon reach the button beneath as if the icon were not there.
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  inside->addWidget(icon);
  return button;
}

}  // namespace

IosFeatureCard::IosFeatureCard(const QString& title, const QString& description,
                               QWidget* preview, const QString& buttonText,
                               std::function<void()> onTap, QWidget* parent)
    : QWidget(parent) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* heading = new ThemedTextLabel(
      title, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleMedium; });
  heading->setWordWrap(true);
  column->addWidget(heading);
  column->addSpacing(4);
  auto* explanation = new ThemedTextLabel(description, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium.merge(
        AppTextStyle{.color = secondaryTextAdaptive(w)});
  });
  explanation->setWordWrap(true);
  column->addWidget(explanation);
  column->addSpacing(20);
  // The alignment keeps the preview at its own width in the middle; without it the layout could
  // stretch it across the card.
  column->addWidget(preview, 0, Qt::AlignHCenter);
  column->addSpacing(12);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  // The handler is moved away here, so onTap must not be used after this line.
  buttonRow->addWidget(openInstructionsButton(buttonText, std::move(onTap)));
  column->addLayout(buttonRow);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppCard(content, {}, QMargins(16, 16, 16, 16), QMargins(16, 8, 16, 8)));
}

#include "moc_ios_feature_card.cpp"
