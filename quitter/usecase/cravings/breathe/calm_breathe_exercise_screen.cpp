/*
 * Lays out the breathing exercise and keeps its texts in step with the model. A tap on the circle
 * changes the model, whose changed signal runs refresh for the texts, the countdown's visibility
 * and the frame timer; between signals that timer repaints the circle. The parts stand in m_area
 * without a layout, so the event filter catches its resizes and layoutArea places them by hand.
 * The model is a child of the screen and goes with it.
 */
#include "quitter/usecase/cravings/breathe/calm_breathe_exercise_screen.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_circle.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_model.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_step_text_mapper.h"

namespace {

// The style is worked out from the widget's theme by a callback; a size of 0 keeps the theme's own
// size, as the countdown does.
ThemedTextLabel* breatheLabel(const QString& name, double size, bool headline) {
  auto* label = new ThemedTextLabel(QString(), [size, headline](const QWidget* widget) {
    const AppTextTheme& theme = AppThemeData::of(widget).textTheme;
    AppTextStyle style = headline ? theme.headlineMedium : theme.bodyLarge;
    if (size > 0) style.size = size;
    return style;
  });
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

CalmBreatheExerciseScreen::CalmBreatheExerciseScreen(double screenWidth, double screenHeight,
                                                     QWidget* parent)
    : QWidget(parent) {
  // The model calls the last function at the start of each run, so a second run on the same screen
  // is logged again.
  m_model = new CalmBreatheModel(CalmBreatheModel::maxCircleSizeFor(screenWidth, screenHeight),
                                 getIt<TimeProvider>(), Scheduler::current(),
                                 [this] { logCalmBreatheExerciseStarted(); }, this);
  m_area = new QWidget;
  m_area->installEventFilter(this);
  m_circle = new CalmBreatheCircle(m_model, m_area);
  m_countdown = breatheLabel("calm_breathe_countdown", 0, true);
  m_countdown->setParent(m_area);
  m_countdown->setGraphicsEffect(new QGraphicsOpacityEffect(m_countdown));
  m_stepText = new QWidget(m_area);
  m_stepText->setFixedSize(200, 100);
  auto* stepColumn = new QVBoxLayout(m_stepText);
  stepColumn->setContentsMargins(0, 0, 0, 0);
  stepColumn->setSpacing(12);
  m_stepTitle = breatheLabel("calm_breathe_step_title", 18, false);
  m_stepInstruction = new ThemedTextLabel(QString(), [](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.bodyMedium;
    style.size = 14;
    return style;
  });
  m_stepInstruction->setObjectName("calm_breathe_step_instruction");
  m_stepInstruction->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_stepInstruction->setWordWrap(true);
  stepColumn->addWidget(m_stepTitle);
  stepColumn->addWidget(m_stepInstruction, 1);
  auto* stepOpacity = new QGraphicsOpacityEffect(m_stepText);
  m_stepText->setGraphicsEffect(stepOpacity);
  m_stepFade = new QPropertyAnimation(stepOpacity, "opacity", this);
  m_stepFade->setDuration(300);
  m_stepFade->setStartValue(0.0);
  m_stepFade->setEndValue(1.0);

  AppTransparentScaffold::Options options;
  options.body = m_area;
  options.bottomNavigationBar = BannerAdViewFactory::createIfRegistered(BannerScreen::calmBreathe);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppTransparentScaffold(options));

  // The model signals only on step changes and countdown ticks, while the circle's size follows
  // the clock, so about 60 repaints a second are asked for in between.
  m_frames = new QTimer(this);
  m_frames->setInterval(16);
  connect(m_frames, &QTimer::timeout, m_circle, qOverload<>(&QWidget::update));
  connect(m_model, &CalmBreatheModel::changed, this, &CalmBreatheExerciseScreen::refresh);
  // Fills the first texts; it needs m_stepFade and m_frames, so it comes after both are made.
  refresh();
}

// The model cancels its waits and the countdown with it.
CalmBreatheExerciseScreen::~CalmBreatheExerciseScreen() = default;

double CalmBreatheExerciseScreen::progressBarOpacity() const {
  return m_model->progressBarOpacity();
}

bool CalmBreatheExerciseScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_area && event->type() == QEvent::Resize) layoutArea();
  // Passing the event on lets m_area handle its resize as usual.
  return QWidget::eventFilter(watched, event);
}

void CalmBreatheExerciseScreen::refresh() {
  const AppLocalizations& texts = appTexts(this);
  const BreatheStep step = m_model->step();
  // The object name doubles as the memory of the last step shown: refresh also runs on each
  // countdown tick, and comparing names keeps the fade from starting again every second. Idle,
  // with index 3, gives calm_breathe_step_3.
  const QString stepName = QStringLiteral("calm_breathe_step_%1").arg(static_cast<int>(step));
  if (stepName != m_stepText->objectName()) {
    // A new step's text fades in; the first one is there at once.
    if (!m_stepText->objectName().isEmpty()) {
      m_stepFade->stop();
      m_stepFade->start();
    }
    m_stepText->setObjectName(stepName);
  }
  m_stepTitle->setText(CalmBreatheStepTextMapper::getTitleFor(texts, step));
  m_stepInstruction->setText(CalmBreatheStepTextMapper::getInstructionFor(texts, step));
  m_countdown->setText(CalmBreatheModel::countdownText(m_model->countdownSeconds()));
  // Hidden, its space kept, while no run counts down.
  static_cast<QGraphicsOpacityEffect*>(m_countdown->graphicsEffect())
      ->setOpacity(m_model->countdownRunning() ? 1.0 : 0.0);
  const bool moving = m_model->countdownRunning();
  // Starting an active QTimer would restart its interval, so it is started only when at rest.
  if (moving && !m_frames->isActive()) m_frames->start();
  if (!moving) m_frames->stop();
  m_circle->update();
}

void CalmBreatheExerciseScreen::layoutArea() {
  const QSize area = m_area->size();
  const double maximum = m_model->maxCircleSize();
  m_horizontal = CalmBreatheModel::useHorizontalLayout(maximum, area.height());
  m_circle->setLayoutMaximum(CalmBreatheModel::layoutMaximum(maximum, area.height()));
  const int side = m_circle->width();
  // The 16 px are a gap under the countdown: they count in the placing but are taken off the
  // label's own height.
  const int countdownHeight = m_countdown->sizeHint().height() + 16;
  m_countdown->resize(std::max(200, m_countdown->sizeHint().width()), countdownHeight - 16);
  if (m_horizontal) {
    // The circle, 32 px, then the countdown over the step text, all centred as one row.
    const int textWidth = std::max(m_countdown->width(), m_stepText->width());
    // With an 800 px wide area, a side of 260 and a text width of 200, the row takes 492, the
    // circle starts at 154 and the texts at 446.
    const int rowWidth = side + 32 + textWidth;
    const int left = (area.width() - rowWidth) / 2;
    const int circleX = left;
    const int textX = left + side + 32;
    m_circle->move(circleX, (area.height() - side) / 2);
    const int columnHeight = countdownHeight + 24 + m_stepText->height();
    const int top = (area.height() - columnHeight) / 2;
    m_countdown->move(textX + (textWidth - m_countdown->width()) / 2, top);
    m_stepText->move(textX + (textWidth - m_stepText->width()) / 2, top + countdownHeight + 24);
    // Mirrors each part about the middle of the area: in that example the circle moves to 800 -
    // 154 - 260 = 386 and the texts to 154.
    if (isRightToLeft()) {
      for (QWidget* child : {static_cast<QWidget*>(m_circle), static_cast<QWidget*>(m_countdown),
                             m_stepText}) {
        child->move(area.width() - child->x() - child->width(), child->y());
      }
    }
  } else {
    // Two equal areas around the centred circle: the countdown sits at the bottom of the upper
    // one, the step text 24 px into the lower one.
    const int circleY = (area.height() - side) / 2;
    // In a 390 by 844 area with a side of 310, circleY is 267 and the step text starts at 267 +
    // 310 + 24 = 601.
    m_circle->move((area.width() - side) / 2, circleY);
    m_countdown->move((area.width() - m_countdown->width()) / 2, circleY - countdownHeight);
    m_stepText->move((area.width() - m_stepText->width()) / 2, circleY + side + 24);
  }
}

void CalmBreatheExerciseScreen::logCalmBreatheExerciseStarted() const {
  AnalyticsManager().logEvent(QStringLiteral("calm_breathe_exercise_started"));
}

#include "moc_calm_breathe_exercise_screen.cpp"
