#include "quitter/usecase/cravings/cravings_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_intro_screen.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/quitlines/quit_lines_screen.h"
#include "quitter/usecase/cravings/resist_your_cravings_row.h"
#include "quitter/usecase/cravings/tips/tips_of_the_day_list_screen.h"
#include "quitter/usecase/location/api/get_location_info_use_case.h"

CravingsScreen::CravingsScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  // The cards keep off the screen edges as the home's do.
  layout->setContentsMargins(16, 16, 16, 0);
  layout->setSpacing(8);
  auto* tips = new ResistYourCravingsRow(
      QColor(0xFFF4A28C), "packages/common/assets/resist_your_cravings/tip_of_the_day_icon.svg",
      [this] { open(new TipsOfTheDayListScreen); });
  tips->setObjectName("cravings_tips_card");
  tips->setTexts(texts.mainscreen_tip_of_the_day(), texts.cravings_description());
  auto* quitlines = new ResistYourCravingsRow(
      QColor(0xFFFFD200), "packages/common/assets/resist_your_cravings/quit_lines.svg",
      [this] { open(new QuitLinesScreen); });
  quitlines->setObjectName("cravings_quitlines_card");
  quitlines->setTexts(texts.quitlines_cravings_title(), texts.quitlines_cravings_body());
  auto* breathing = new ResistYourCravingsRow(
      QColor(0xFF61AFFF), "packages/common/assets/resist_your_cravings/breathe_icon.svg",
      [this] { open(new CalmBreatheIntroScreen); });
  breathing->setObjectName("cravings_breathing_card");
  breathing->setTexts(texts.calm_breathing_title(), texts.calm_breathe_benefits_explanation());
  layout->addWidget(tips);
  layout->addWidget(quitlines);
  layout->addWidget(breathing);
  layout->addSpacing(8);
  layout->addWidget(new SafeBottomBox);
  layout->addStretch();

  AppScaffold::Options options;
  options.title = texts.cravings_zero_case_title();
  options.body = new AppGrayBackground(cravingsScrollArea(column));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));

  // The quitlines await the same record: ask for it now, without waiting.
  const std::shared_ptr<GetLocationInfoUseCase> locationInfo = getIt<GetLocationInfoUseCase>();
  runDetached(locationInfo, locationInfo->launch(),
              QStringLiteral("Getting the location info failed"));
}

void CravingsScreen::open(QWidget* screen) {
  runDetached(AppNavigator(this).push(screen), QStringLiteral("Opening a quit tool failed"));
}

#include "moc_cravings_screen.cpp"
