#include "common/widget/button/counter_appbar_action.h"

#include <QHBoxLayout>

#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/app_hero.h"

namespace {
ThemedTextLabel* number(const QString& text, std::optional<int> weight, const QString& name) {
  auto* label = new ThemedTextLabel(text, [weight](const QWidget*) {
    AppTextStyle style;
    style.size = 18;
    style.weight = weight;
    return style;
  });
  label->setWordWrap(false);
  label->setObjectName(name);
  return label;
}
}  // namespace

CounterAppbarAction::CounterAppbarAction(const QString& iconName, const QString& counter,
                                         const QString& total, QWidget* parent)
    : QWidget(parent) {
  setObjectName("counter_appbar_action");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addSpacing(8);
  AppSvg::Options icon;
  icon.height = 20;
  row->addWidget(
      new AppHero(iconName + "-icon",
                  AppSvg::asset("packages/common/assets/home/" + iconName + ".svg", icon)),
      0, Qt::AlignVCenter);
  row->addSpacing(8);
  // The pair reads "13/4" as one number in every language; only its place beside the icon
  // follows the reading direction.
  auto* pair = new QWidget;
  pair->setObjectName("counter_pair");
  pair->setLayoutDirection(Qt::LeftToRight);
  auto* pairRow = new QHBoxLayout(pair);
  pairRow->setContentsMargins(0, 0, 0, 0);
  pairRow->setSpacing(2);
  pairRow->addWidget(number(counter, 500, "counter_value"), 0, Qt::AlignVCenter);
  pairRow->addWidget(number("/", std::nullopt, "counter_slash"), 0, Qt::AlignVCenter);
  pairRow->addWidget(number(total, std::nullopt, "counter_total"), 0, Qt::AlignVCenter);
  row->addWidget(pair, 0, Qt::AlignVCenter);
  row->addSpacing(8);
}

#include "moc_counter_appbar_action.cpp"
