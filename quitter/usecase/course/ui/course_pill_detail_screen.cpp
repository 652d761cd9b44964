#include "quitter/usecase/course/ui/course_pill_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/share_sheet.h"
#include "platform/time_provider.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/course_data_provider.h"
#include "quitter/usecase/course/data/inline_markdown.h"
#include "quitter/usecase/course/data/next_target_finder.h"
#include "quitter/usecase/course/dictionary/dictionary_hint_database.h"
#include "quitter/usecase/course/pill_reading_session.h"
#include "quitter/usecase/course/pill_share_url_builder.h"
#include "quitter/usecase/course/ui/content_block_renderer.h"
#include "quitter/usecase/course/ui/course_module_title_screen.h"
#include "quitter/usecase/course/ui/course_pill_toggle.h"
#include "quitter/usecase/course/ui/dictionary_bottom_sheets.h"
#include "quitter/widgets/share_icon_button.h"

namespace {

constexpr char32_t kPillClockIcon = 0xE556;
constexpr char32_t kPillForwardIcon = 0xE15F;
constexpr char32_t kPillDoneIcon = 0xE1F6;  // done

}  // namespace

CoursePillDetailScreen::CoursePillDetailScreen(int moduleIndex, int pillIndex, QWidget* parent)
    : QWidget(parent),
      m_course(getIt<CourseDataProvider>()->getCourseData()),
      m_moduleIndex(moduleIndex),
      m_pillIndex(pillIndex),
      m_hintSheets(std::make_unique<DictionaryBottomSheets>(this)),
      m_scheduler(Scheduler::current()) {
  setObjectName("course_pill_detail_screen");
  const PillData pill = m_course.modules.value(moduleIndex).pills.value(pillIndex);
  m_session = std::make_unique<PillReadingSession>(m_course, moduleIndex, pillIndex, m_scheduler,
                                                   getIt<TimeProvider>(),
                                                   getIt<CourseProgressNotifier>(),
                                                   getIt<CourseTracker>());
  m_session->start();
  m_hintTimer = m_scheduler->schedule(kHintDelay, [this] {
    m_hintTimer.reset();
    showHintWhenDue();
  });

  const AppLocalizations& texts = appTexts(this);
  auto* banner = new QWidget;
  auto* bannerRow = new QHBoxLayout(banner);
  bannerRow->setContentsMargins(0, 0, 0, 0);
  bannerRow->setSpacing(8);
  bannerRow->addWidget(new MaterialIcon(kPillClockIcon, 18, secondaryTextAdaptive(this)));
  auto* minutes = new QLabel(texts.course_pill_reading_time(m_session->minutes()));
  minutes->setObjectName("course_pill_reading_time");
  bannerRow->addWidget(minutes, 1);

  const std::shared_ptr<CourseProgressNotifier> notifier = getIt<CourseProgressNotifier>();
  auto* toggle = new AppIconButton(kPillDoneIcon);
  toggle->setObjectName("toggle_read");
  toggle->setToolTip(notifier->isCompleted(moduleIndex, pillIndex) ? texts.course_pill_mark_as_unread()
                                                                   : texts.course_pill_mark_as_read());
  connect(toggle, &QAbstractButton::clicked, this,
          [this] { CoursePillToggle::toggle(this, m_moduleIndex, m_pillIndex); });
  QList<QWidget*> actions{toggle};
  if (const auto address =
          getIt<PillShareUrlBuilder>()->build(m_course.languageCode, moduleIndex, pillIndex)) {
    auto* share = new ShareIconButton;
    share->setObjectName("share");
    share->setToolTip(texts.global_share());
    connect(share, &QAbstractButton::clicked, this, [share, address] {
      const QRect origin(share->mapToGlobal(QPoint()), share->size());
      runDetached(ShareSheet::current()->shareFiles({}, *address, origin),
                  QStringLiteral("course share"));
    });
    actions.append(share);
  }

  AppScaffoldOptions options;
  options.title = inlineMarkdownPlainText(pill.title);
  options.actions = actions;
  options.body = new ContentBlockRenderer(pill.blocks, banner, footer(), m_course.languageCode);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold(options));
}

CoursePillDetailScreen::~CoursePillDetailScreen() {
  if (m_hintTimer) m_scheduler->cancel(*m_hintTimer);
}

QWidget* CoursePillDetailScreen::footer() {
  const auto next = NextTargetFinder::find(m_course, m_moduleIndex, m_pillIndex);
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  if (!next) return box;
  auto* button = new AppElevatedButton(inlineMarkdownPlainText(next->title), [this, target = *next] {
    getIt<CourseTracker>()->trackPillNextPressed(m_moduleIndex, m_pillIndex);
    QWidget* page = target.isModuleTitle
                        ? static_cast<QWidget*>(new CourseModuleTitleScreen(target.moduleIndex))
                        : new CoursePillDetailScreen(target.moduleIndex, target.pillIndex);
    runDetached(AppNavigator(this).pushReplacement(page), QStringLiteral("course next"));
  });
  button->setObjectName("course_pill_next");
  auto* row = new QHBoxLayout;
  row->addWidget(button, 1);
  row->addWidget(new MaterialIcon(kPillForwardIcon, 24, std::nullopt, true));
  column->addLayout(row);
  return box;
}

void CoursePillDetailScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The end-of-content marker is built with the page: it reports on the first frame.
  if (m_endReported) return;
  m_endReported = true;
  m_session->reachedEnd();
}

void CoursePillDetailScreen::showHintWhenDue() {
  const std::shared_ptr<DictionaryHintDatabase> hint = getIt<DictionaryHintDatabase>();
  if (hint->wasHintShown()) return;
  // Stored as shown when it opens: closing the app over it does not show it again.
  runDetached(hint->markHintAsShown(), QStringLiteral("dictionary hint"));
  m_hintSheets->showHint();
}

#include "moc_course_pill_detail_screen.cpp"
