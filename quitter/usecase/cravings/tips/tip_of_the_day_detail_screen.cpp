#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/landscape_only_padding.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"

namespace {

ThemedTextLabel* tipDetailText(const QString& text, double size, const QString& name) {
  auto* label = new ThemedTextLabel(text, [size](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
    style.size = size;
    return style;
  });
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(48, 0, 48, 0);
  return label;
}

}  // namespace

TipOfTheDayDetailScreen::TipOfTheDayDetailScreen(const TipOfTheDay& tip, QWidget* parent)
    : QWidget(parent), m_tip(tip) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 56, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new LandscapeOnlyPadding(16));
  AppSvg::Options picture;
  picture.width = 200;
  picture.height = 200;
  picture.semanticsLabel = tip.tip.text;
  auto* illustration = AppSvg::asset(tip.tip.illustrationPath(), picture);
  illustration->setObjectName("tip_of_the_day_illustration");
  illustration->setFixedSize(200, 200);
  layout->addWidget(illustration, 0, Qt::AlignHCenter);
  layout->addWidget(new LandscapeOnlyPadding(16));
  layout->addSpacing(32);
  layout->addWidget(tipDetailText(tip.tip.groupTitle, 18, "tip_of_the_day_group"));
  layout->addSpacing(8);
  layout->addWidget(tipDetailText(tip.tip.text, 16, "tip_of_the_day_text"));
  layout->addSpacing(24);
  layout->addWidget(new SafeBottomBox);
  layout->addStretch();

  AppTransparentScaffold::Options options;
  options.body = cravingsScrollArea(column);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppTransparentScaffold(options));
}
