#include "quitter/usecase/specialdays/special_day_detail_screen.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "quitter/usecase/specialdays/special_day_mapper.h"
#include "quitter/usecase/specialdays/specialdays_assets.h"

namespace {

// Texts on the New Year colour: white at 87 %.
constexpr int kSpecialDayTextAlpha = 222;

ThemedTextLabel* specialDayText(const QString& text, AppTextStyle AppTextTheme::*slot,
                                bool onColour) {
  auto* label = new ThemedTextLabel(text, [slot, onColour](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.*slot;
    if (onColour) {
      QColor white(Qt::white);
      white.setAlpha(kSpecialDayTextAlpha);
      style.color = white;
    }
    return style;
  });
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

}  // namespace

SpecialDayDetailScreen::SpecialDayDetailScreen(SpecialDay specialDay,
                                               std::shared_ptr<SpecialDayMapper> mapper,
                                               QWidget* parent)
    : LocalizedWidget(parent), m_specialDay(std::move(specialDay)), m_mapper(std::move(mapper)) {
  initSpecialDaysAssets();
  setObjectName("special_day_detail_screen");
  // Picture and colours do not depend on the language; the texts follow in retranslate.
  const SpecialDayDetail detail =
      m_mapper->detailsForSpecialDay(appTexts(this), m_specialDay, Caller::detailScreen);
  const bool onColour = detail.backgroundColor.has_value();

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 0, 16, 0);
  layout->setSpacing(0);
  layout->addStretch(1);
  layout->addSpacing(16);
  AppSvg::Options picture;
  picture.height = 260;
  auto* image = AppSvg::asset(detail.svgPath, picture);
  image->setObjectName("special_day_image");
  layout->addWidget(image, 0, Qt::AlignHCenter);
  layout->addSpacing(32);
  auto* title = m_title = specialDayText(QString(), &AppTextTheme::titleLarge, onColour);
  title->setObjectName("special_day_title");
  layout->addWidget(title);
  layout->addSpacing(8);
  auto* subtitle = m_subtitle = specialDayText(QString(), &AppTextTheme::bodyMedium, onColour);
  subtitle->setObjectName("special_day_subtitle");
  layout->addWidget(subtitle);
  layout->addSpacing(48);
  layout->addStretch(1);

  auto* scroll = new AppScrollArea;
  scroll->setContent(column);

  // The full-screen area under the floating close button, in the day's colour when it has one.
  auto* area = new QWidget;
  area->setObjectName("special_day_area");
  if (onColour) {
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, *detail.backgroundColor);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
  }
  auto* areaLayout = new QVBoxLayout(area);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  areaLayout->addWidget(scroll);

  AppTransparentScaffold::Options options;
  options.body = area;
  options.extendBodyBehindAppBar = true;
  options.button = AppBarButton::close;
  options.buttonColor = detail.textColor;
  auto* scaffold = new AppTransparentScaffold(options);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scaffold);
}

void SpecialDayDetailScreen::retranslate(const AppLocalizations& texts) {
  // Opened on the day itself: New Year greets the year that has begun.
  const SpecialDayDetail detail =
      m_mapper->detailsForSpecialDay(texts, m_specialDay, Caller::detailScreen);
  m_title->setText(detail.title);
  m_subtitle->setText(detail.subtitle);
}

#include "moc_special_day_detail_screen.cpp"
