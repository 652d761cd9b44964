/*
 * Builds one figure of the smoke-free time as two labels in a column, and lets the owner replace
 * both texts at once without rebuilding the widget.
 */
#include "quitter/usecase/profile/ui/my_profile/stats_value.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"

StatsValue::StatsValue(QWidget* parent) : QWidget(parent) {
  // The style is a function of the widget rather than a fixed value, so it is taken from the theme
  // that applies where the label sits.
  m_value = new ThemedTextLabel(QString(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.headlineSmall;
    style.size = 24;
    style.weight = 600;
    return style;
  });
  m_label = new ThemedTextLabel(QString(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodySmall;
  });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // Trailing alignment follows the layout direction, so right-to-left languages get the left edge.
  column->addWidget(m_value, 0, Qt::AlignTrailing);
  column->addWidget(m_label, 0, Qt::AlignTrailing);
}

void StatsValue::setValue(const QString& value, const QString& label) {
  m_value->setText(value);
  m_label->setText(label);
}

QString StatsValue::value() const { return m_value->text(); }

#include "moc_stats_value.cpp"
