/*
 * Shows one tip as a row whose look and behaviour follow from two flags, released and today. The
 * constructor asks the calculator for both once and keeps the answers, so a row doesn't change by
 * itself when a new day begins and has to be built again. The layout keeps a strip free at the
 * leading edge, and the paint handler draws the line and the dot there. A click uses the same
 * released flag as the blur and the chevron.
 */
#include "quitter/usecase/cravings/tips/timeline_row.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_navigate_next_icon.h"
#include "common/widget/layout/blur.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_calculator.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"
#include "quitter/usecase/cravings/tips/tips_of_the_day_time_formatter.h"

namespace {

constexpr int kTimelineWidth = 20;
constexpr int kTimelineDotTop = 8;

// The style is worked out by a function from the widget it receives, so it follows that widget's
// theme; a given size replaces only the size of the base style.
ThemedTextLabel* timelineText(const QString& text, std::optional<double> size,
                              ThemedTextLabel::StyleOf base) {
  auto* label = new ThemedTextLabel(text, [size, base](const QWidget* widget) {
    AppTextStyle style = base(widget);
    if (size) style.size = *size;
    return style;
  });
  label->setWordWrap(true);
  return label;
}

}  // namespace

TimelineRow::TimelineRow(const TipOfTheDay& tip, bool isFirst, bool isLast,
                         const TipOfTheDayCalculator& calculator,
                         const TipsOfTheDayTimeFormatter& formatter, QWidget* parent)
    : QWidget(parent),
      m_tip(tip),
      m_first(isFirst),
      m_last(isLast),
      m_released(calculator.isUnlocked(tip.releaseDate)),
      m_today(calculator.isReleasedToday(tip.releaseDate)) {
  setObjectName("timeline_row_" + tip.tip.identifier);
  if (m_released) setCursor(Qt::PointingHandCursor);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 0, 16, 0);
  row->setSpacing(0);
  // Keeps the strip free for the painted line. Its width and the margin of 16 are used again in
  // paintEvent, so they must change together.
  row->addSpacing(kTimelineWidth);

  auto* texts = new QWidget;
  auto* column = new QVBoxLayout(texts);
  // The space above and below the texts belongs to the row, so the line painted over the full
  // height runs through it.
  column->setContentsMargins(16, 12, 0, 32);
  column->setSpacing(0);
  const auto body = [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyMedium; };
  auto* date = timelineText(formatter.formatTipOfTheDayDate(appTexts(this), tip.releaseDate), 12,
                            bodySmallSecondaryTextStyle);
  date->setObjectName("timeline_row_date");
  column->addWidget(date);
  column->addSpacing(4);
  auto* group = timelineText(tip.tip.groupTitle, std::nullopt, [](const QWidget* widget) {
    return AppThemeData::of(widget).textTheme.titleSmall;
  });
  column->addWidget(group);
  column->addSpacing(4);
  column->addWidget(timelineText(tip.tip.text, std::nullopt, body));
  // Date, group and text sit in one widget, so the blur covers all three at once.
  auto* blur = new Blur(texts, !m_released);
  blur->setObjectName("timeline_row_blur");
  row->addWidget(blur, 1);
  if (m_released) {
    row->addSpacing(16);
    row->addWidget(new AppNavigateNextIcon, 0, Qt::AlignVCenter);
  } else {
    // Without a chevron this space keeps the blurred text away from the edge.
    row->addSpacing(40);
  }
}

void TimelineRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The centre of the strip is mirrored by hand, since painting doesn't follow the layout
  // direction: x is 26 from left to right, and 334 in a row 360 wide from right to left.
  const double x = isRightToLeft() ? width() - 16 - kTimelineWidth / 2.0 : 16 + kTimelineWidth / 2.0;
  // 8 + 12 + 10 puts the centre at 30, so the dot reaches from 20 to 40.
  const double dotCentre = kTimelineDotTop + 12 + kTimelineWidth / 2.0;
  const QColor line(0xFFDBDBDB);
  // The first row has no line above its dot and the last none below; a single tip shows the dot
  // alone. Both parts are drawn before the dot, which covers their ends.
  if (!m_first) painter.fillRect(QRectF(x - 1, 0, 2, dotCentre), line);
  if (!m_last) painter.fillRect(QRectF(x - 1, dotCentre, 2, height() - dotCentre), line);
  // The dot: a disc of the theme's colour inside a blue ring, thicker on today's tip.
  const double ring = m_today ? 7 : 4;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF61AFFF));
  painter.drawEllipse(QPointF(x, dotCentre), kTimelineWidth / 2.0, kTimelineWidth / 2.0);
  painter.setBrush(AppThemeData::of(this).scaffoldBackgroundColor);
  // The inner radius is 10 - 7 = 3 on today's tip and 10 - 4 = 6 on the others.
  const double inner = std::max(1.0, kTimelineWidth / 2.0 - ring);
  painter.drawEllipse(QPointF(x, dotCentre), inner, inner);
}

void TimelineRow::mouseReleaseEvent(QMouseEvent*) {
  if (!m_released) return;
  // An event handler can't wait for the pushed screen, so the task runs detached.
  runDetached(AppNavigator(this).push(new TipOfTheDayDetailScreen(m_tip)),
              QStringLiteral("Opening a tip failed"));
}

#include "moc_timeline_row.cpp"
