/*
 * Makes the text labels of the previews and supplies the colour functions to pass to them.
 */
#include "quitter/usecase/settings/companions/preview_text.h"

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_text_style.h"
#include "common/theme/themed_text_label.h"

QLabel* previewText(const QString& text, double size, int weight,
                    std::function<QColor(const QWidget* widget)> color) {
  // The values are captured by copy because the label keeps this function and works out its style
  // after previewText has returned.
  auto* label = new ThemedTextLabel(text, [size, weight, color](const QWidget* w) {
    return AppTextStyle{.weight = weight, .size = size, .height = 1.15, .color = color(w)};
  });
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

QColor previewPrimaryText(const QWidget* widget) { return primaryTextAdaptive(widget); }
QColor previewSecondaryText(const QWidget* widget) { return secondaryTextAdaptive(widget); }
// Ignores the widget; the parameter is there to match the signature previewText expects.
QColor previewWhiteText(const QWidget*) { return Qt::white; }
