#include "quitter/usecase/course/ui/course_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_navigate_next_icon.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/course_data_provider.h"
#include "quitter/usecase/course/data/inline_markdown.h"
#include "quitter/usecase/course/ui/course_pill_detail_screen.h"
#include "quitter/usecase/course/ui/course_pill_toggle.h"

namespace {

constexpr char32_t kCourseDoneIcon = 0xE1F6;  // done
constexpr int kCourseLongPressMs = 500;

// A pill row: a tap opens the pill, a long press its options.
class CoursePillRow : public QWidget {
 public:
  CoursePillRow(std::function<void()> onTap, std::function<void()> onLongPress)
      : m_onTap(std::move(onTap)), m_onLongPress(std::move(onLongPress)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCourseLongPressMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      m_longPressed = true;
      m_onLongPress();
    });
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    m_longPressed = false;
    m_timer.start();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    m_timer.stop();
    if (!m_longPressed && rect().contains(event->position().toPoint())) m_onTap();
  }
  void contextMenuEvent(QContextMenuEvent*) override { m_onLongPress(); }

 private:
  std::function<void()> m_onTap;
  std::function<void()> m_onLongPress;
  QTimer m_timer;
  bool m_longPressed = false;
};

// The card's style sheet keeps its labels from the theme's text colour: each names its own.
QLabel* courseRichLabel(const QString& html, const QColor& color) {
  auto* label = new QLabel(html);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color:%1").arg(color.name()));
  return label;
}

}  // namespace

CourseScreen::CourseScreen(QWidget* parent)
    : QWidget(parent), m_course(getIt<CourseDataProvider>()->getCourseData()) {
  setObjectName("course_screen");
  getIt<CourseTracker>()->trackCourseOpened();
  const AppLocalizations& texts = appTexts(this);
  const AppThemeData& theme = AppThemeData::of(this);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 16);
  column->setSpacing(0);

  auto* intro = new QWidget;
  intro->setObjectName("course_intro");
  auto* introColumn = new QVBoxLayout(intro);
  introColumn->setContentsMargins(24, 16, 24, 24);
  introColumn->setSpacing(0);
  auto* name = new QLabel(texts.course_book_name());
  name->setWordWrap(true);
  QFont nameFont = name->font();
  nameFont.setPixelSize(22);
  nameFont.setWeight(QFont::Bold);
  name->setFont(nameFont);
  introColumn->addWidget(name);
  introColumn->addSpacing(24);
  auto* introduction = new QLabel(texts.course_book_introduction());
  introduction->setWordWrap(true);
  introColumn->addWidget(introduction);
  column->addWidget(intro);

  auto* modules = new QWidget;
  m_modules = new QVBoxLayout(modules);
  m_modules->setContentsMargins(16, 0, 16, 0);
  m_modules->setSpacing(16);
  column->addWidget(modules);
  column->addStretch(1);
  rebuildModules();
  connect(getIt<CourseProgressNotifier>().get(), &CourseProgressNotifier::changed, this,
          &CourseScreen::rebuildModules);

  auto* scroll = new AppScrollArea;
  scroll->setContent(content);
  QPalette background = content->palette();
  background.setColor(QPalette::Window,
                      QColor::fromRgba(theme.isDark() ? 0xFF121212 : 0xFFF7F4F4));
  content->setPalette(background);
  content->setAutoFillBackground(true);

  AppScaffoldOptions options;
  options.title = texts.section_course();
  options.body = scroll;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold(options));
}

void CourseScreen::rebuildModules() {
  while (QLayoutItem* item = m_modules->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  for (int m = 0; m < m_course.modules.size(); ++m) m_modules->addWidget(moduleCard(m));
}

QWidget* CourseScreen::moduleCard(int moduleIndex) {
  const ModuleData& module = m_course.modules[moduleIndex];
  const AppThemeData& theme = AppThemeData::of(this);
  const QColor codeFill = theme.colorScheme.surfaceContainerHighest;
  const QString secondary = secondaryTextAdaptive(this).name();
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* header = new QWidget;
  auto* headerColumn = new QVBoxLayout(header);
  headerColumn->setContentsMargins(16, 16, 16, 16);
  headerColumn->setSpacing(4);
  auto* number = new QLabel(appTexts(this).course_module_number(moduleIndex + 1));
  number->setStyleSheet(QStringLiteral("color:%1").arg(secondary));
  headerColumn->addWidget(number);
  auto* title = courseRichLabel(inlineMarkdownHtml(module.title, theme.isDark(), codeFill),
                                theme.colorScheme.onSurface);
  QFont titleFont = title->font();
  titleFont.setWeight(QFont::Bold);
  title->setFont(titleFont);
  headerColumn->addWidget(title);
  auto* description = courseRichLabel(
      inlineMarkdownHtml(module.description, theme.isDark(), codeFill), QColor(secondary));
  headerColumn->addWidget(description);
  column->addWidget(header);
  for (int p = 0; p < module.pills.size(); ++p) {
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1").arg(theme.dividerColor.name()));
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(16, 0, 16, 0);
    indented->addWidget(divider);
    column->addLayout(indented);
    column->addWidget(pillRow(moduleIndex, p));
  }
  const QString name = QStringLiteral("course_module_%1").arg(moduleIndex);
  body->setObjectName(name);
  body->setAttribute(Qt::WA_StyledBackground);
  body->setStyleSheet(QStringLiteral("#%1 { background:%2; border-radius:12px }")
                          .arg(name, theme.cardColor.name()));
  return body;
}

QWidget* CourseScreen::pillRow(int moduleIndex, int pillIndex) {
  const PillData& pill = m_course.modules[moduleIndex].pills[pillIndex];
  const AppThemeData& theme = AppThemeData::of(this);
  const QColor codeFill = theme.colorScheme.surfaceContainerHighest;
  auto* row = new CoursePillRow(
      [this, moduleIndex, pillIndex] {
        runDetached(AppNavigator(this).push(new CoursePillDetailScreen(moduleIndex, pillIndex)),
                    QStringLiteral("course pill"));
      },
      [this, moduleIndex, pillIndex] { showPillOptions(moduleIndex, pillIndex); });
  row->setObjectName(QStringLiteral("course_pill_%1_%2").arg(moduleIndex).arg(pillIndex));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(0);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  texts->addWidget(courseRichLabel(inlineMarkdownHtml(pill.title, theme.isDark(), codeFill),
                                   theme.colorScheme.onSurface));
  auto* description = courseRichLabel(
      inlineMarkdownHtml(pill.description, theme.isDark(), codeFill), secondaryTextAdaptive(this));
  texts->addWidget(description);
  layout->addLayout(texts, 1);
  layout->addSpacing(16);
  const bool done = getIt<CourseProgressNotifier>()->isCompleted(moduleIndex, pillIndex);
  QColor markColor = done ? QColor(0xFF2E7D32) : secondaryTextAdaptive(this);
  if (!done) markColor.setAlphaF(0.2);
  auto* mark = new MaterialIcon(kCourseDoneIcon, 20, markColor);
  mark->setObjectName(done ? "course_pill_completed" : "course_pill_not_completed");
  layout->addWidget(mark);
  layout->addSpacing(8);
  layout->addWidget(new AppNavigateNextIcon);
  return row;
}

void CourseScreen::showPillOptions(int moduleIndex, int pillIndex) {
  const PillData& pill = m_course.modules[moduleIndex].pills[pillIndex];
  const bool done = getIt<CourseProgressNotifier>()->isCompleted(moduleIndex, pillIndex);
  const QString label = done ? appTexts(this).course_pill_mark_as_unread()
                             : appTexts(this).course_pill_mark_as_read();
  const QPointer<CourseScreen> self(this);
  runDetached(showPillOptionsSheet(this, inlineMarkdownPlainText(pill.title), label,
                                   [self, moduleIndex, pillIndex] {
                                     if (self) CoursePillToggle::toggle(self, moduleIndex, pillIndex);
                                   }),
              QStringLiteral("course pill options"));
}

QCoro::Task<> CourseScreen::showPillOptionsSheet(QWidget* context, QString title, QString label,
                                                 std::function<void()> onToggle) {
  AppBottomSheetOptions options;
  options.title = title;
  // Named, not built inside the awaited call: g++ 12 would release its captures twice.
  const std::function<QWidget*()> builder = [label, onToggle] {
    auto* holder = new QWidget;
    const QPointer<QWidget> sheet(holder);
    auto* row = new CoursePillRow(
        [sheet, onToggle] {
          if (sheet) AppNavigator(sheet).pop();
          onToggle();
        },
        [] {});
    row->setObjectName("course_pill_toggle_read");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(16);
    layout->addWidget(new MaterialIcon(kCourseDoneIcon, 24));
    layout->addWidget(new QLabel(label), 1);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 16);
    column->addWidget(row);
    return holder;
  };
  co_await showAppBottomSheet(context, builder, options);
}

#include "moc_course_screen.cpp"
