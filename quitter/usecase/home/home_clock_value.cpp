#include "quitter/usecase/home/home_clock_value.h"

#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/themed_text_label.h"

namespace {

AppTextStyle homeClockValueStyle(const QWidget* widget) {
  AppTextStyle style;
  style.size = 24;
  style.weight = 600;
  style.height = 0.8;
  style.color = primaryTextAdaptive(widget);
  return style;
}

AppTextStyle homeClockLabelStyle(const QWidget* widget) {
  AppTextStyle style;
  style.size = 14;
  style.color = primaryTextAdaptive(widget);
  return style;
}

}  // namespace

HomeClockValue::HomeClockValue(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  m_value = new ThemedTextLabel(QString(), homeClockValueStyle);
  m_value->setObjectName("home_clock_value");
  m_value->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  m_label = new ThemedTextLabel(QString(), homeClockLabelStyle);
  m_label->setObjectName("home_clock_label");
  m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  column->addWidget(m_value);
  column->addWidget(m_label);
}

void HomeClockValue::setValue(const QString& value, const QString& label) {
  // QLabel repaints only when its text differs.
  m_value->setText(value);
  m_label->setText(label);
}

QString HomeClockValue::value() const { return m_value->text(); }

QString HomeClockValue::label() const { return m_label->text(); }

#include "moc_home_clock_value.cpp"
