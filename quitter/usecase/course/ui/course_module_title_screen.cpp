#include "quitter/usecase/course/ui/course_module_title_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/course_data_provider.h"
#include "quitter/usecase/course/data/inline_markdown.h"
#include "quitter/usecase/course/ui/course_pill_detail_screen.h"

CourseModuleTitleScreen::CourseModuleTitleScreen(int moduleIndex, QWidget* parent)
    : QWidget(parent) {
  setObjectName("course_module_title_screen");
  getIt<CourseTracker>()->trackModuleDetailOpened(moduleIndex);
  const ModuleData module =
      getIt<CourseDataProvider>()->getCourseData().modules.value(moduleIndex);
  const AppLocalizations& texts = appTexts(this);
  const AppThemeData& theme = AppThemeData::of(this);
  const QColor codeFill = theme.colorScheme.surfaceContainerHighest;

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addStretch(1);
  auto* number = new QLabel(texts.course_module_number(moduleIndex + 1));
  number->setStyleSheet(QStringLiteral("color:%1").arg(secondaryTextAdaptive(this).name()));
  number->setAlignment(Qt::AlignHCenter);
  column->addWidget(number);
  auto* title = new QLabel(inlineMarkdownHtml(module.title, theme.isDark(), codeFill));
  title->setObjectName("course_module_title");
  title->setTextFormat(Qt::RichText);
  title->setWordWrap(true);
  title->setAlignment(Qt::AlignHCenter);
  QFont titleFont = title->font();
  titleFont.setPixelSize(24);
  titleFont.setWeight(QFont::Bold);
  title->setFont(titleFont);
  column->addWidget(title);
  auto* description = new QLabel(inlineMarkdownHtml(module.description, theme.isDark(), codeFill));
  description->setTextFormat(Qt::RichText);
  description->setWordWrap(true);
  description->setAlignment(Qt::AlignHCenter);
  column->addWidget(description);
  auto* start = new PrimaryButton(texts.course_module_start_button(), [this, moduleIndex] {
    getIt<CourseTracker>()->trackModuleStartPressed(moduleIndex);
    runDetached(AppNavigator(this).pushReplacement(new CoursePillDetailScreen(moduleIndex, 0)),
                QStringLiteral("course module start"));
  });
  start->setObjectName("course_module_start_button");
  column->addWidget(start);
  column->addStretch(1);

  AppScaffoldOptions options;
  options.showTitle = false;
  options.body = content;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold(options));
}

#include "moc_course_module_title_screen.cpp"
