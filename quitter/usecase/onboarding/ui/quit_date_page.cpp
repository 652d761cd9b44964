#include "quitter/usecase/onboarding/ui/quit_date_page.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_answer.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_texts.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_outline_button.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"
#include "quitter/usecase/onboarding/onboarding_assets.h"
#include "quitter/widgets/platform_date_time_dialog.h"
#include "quitter/widgets/app_cupertino_date_time_picker.h"

namespace {
constexpr int kQuitDateAnimationMs = 300;
const QDate kFirstPickableDate(1950, 1, 1);
const QDate kLastPickableDate(2500, 1, 1);
}  // namespace

QuitDatePage::QuitDatePage(QDateTime quitDate,
                           std::function<void(const QDateTime&)> onUpdateQuitDate,
                           std::function<void()> onNext, bool showBackButton, QWidget* parent)
    : LocalizedWidget(parent),
      m_quitDate(std::move(quitDate)),
      m_onUpdateQuitDate(std::move(onUpdateQuitDate)),
      m_onNext(std::move(onNext)),
      m_title(new OnboardingTitle(QString())),
      m_subtitle(new ThemedTextLabel(
          QString(),
          [](const QWidget* widget) {
            AppTextStyle style = onboardingThemeData(AppThemeData::of(widget)).textTheme.bodyMedium;
            style.color = secondaryTextAdaptive(widget);
            return style;
          })),
      m_answer(new OnboardingAnswer(QString())),
      m_pickDate(new AppOutlineButton(QString(), [this] { pickDate(); })),
      m_pickTime(new AppOutlineButton(QString(), [this] { pickTime(); })),
      m_wheels(new QVBoxLayout),
      m_cupertino(getIt<PlatformWrapper>()->needsCupertinoUi()),
      m_illustration(new QWidget) {
  initOnboardingAssets();
  setObjectName("quit_date_page");
  // Focused on arrival so that Enter acts as Next; not a Tab stop of its own.
  setFocusPolicy(Qt::ClickFocus);
  m_title->setObjectName("onboarding_page_title");
  m_subtitle->setObjectName("quit_date_subtitle");
  m_subtitle->setAlignment(Qt::AlignCenter);
  m_answer->setObjectName("quit_date_answer");
  m_answer->setWordWrap(true);
  m_pickDate->setObjectName("pick_date");
  m_pickTime->setObjectName("pick_time");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(m_title);
  column->addSpacing(8);
  column->addWidget(m_subtitle);
  column->addSpacing(24);
  auto* answerBox = new QHBoxLayout;
  answerBox->setContentsMargins(32, 0, 32, 0);
  answerBox->addWidget(m_answer);
  column->addLayout(answerBox);
  column->addSpacing(8);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  buttons->addWidget(m_pickDate);
  buttons->addWidget(m_pickTime);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addSpacing(16);

  if (m_cupertino) {
    m_dateWheelController = std::make_shared<AppCupertinoDateTimePicKerController>();
    m_timeWheelController = std::make_shared<AppCupertinoDateTimePicKerController>();
    m_dateWheel = new AppCupertinoDateTimePicker(
        AppCupertinoDateTimePicker::Mode::date, m_quitDate,
        [this](const QDateTime& picked) { apply(withDate(m_quitDate, picked.date())); },
        m_dateWheelController);
    m_dateWheel->setObjectName("date");
    m_timeWheel = new AppCupertinoDateTimePicker(
        AppCupertinoDateTimePicker::Mode::time, m_quitDate,
        [this](const QDateTime& picked) { apply(withTime(m_quitDate, picked.time())); },
        m_timeWheelController);
    m_timeWheel->setObjectName("time");
    m_wheels->setContentsMargins(0, 0, 0, 0);
    m_wheels->setSpacing(0);
    m_wheels->addWidget(m_dateWheel);
    m_wheels->addWidget(m_timeWheel);
  }
  column->addLayout(m_wheels);

  AppSvg::Options picture;
  picture.height = kIllustrationHeight;
  auto* illustrationBox = new QVBoxLayout(m_illustration);
  illustrationBox->setContentsMargins(0, 0, 0, 0);
  illustrationBox->addWidget(
      AppSvg::asset("packages/common/assets/onboarding/calendar.svg", picture), 0, Qt::AlignCenter);
  m_illustration->setObjectName("quit_date_illustration");
  m_illustration->setMaximumHeight(kIllustrationHeight);
  auto* opacity = new QGraphicsOpacityEffect(m_illustration);
  opacity->setOpacity(1);
  // Only while it is not fully opaque: pictures of the page (transitions) skip effects.
  opacity->setEnabled(false);
  connect(opacity, &QGraphicsOpacityEffect::opacityChanged, opacity,
          [opacity](qreal value) { opacity->setEnabled(value < 1.0); });
  m_illustration->setGraphicsEffect(opacity);
  m_illustrationSize = new QPropertyAnimation(m_illustration, "maximumHeight", this);
  m_illustrationSize->setDuration(kQuitDateAnimationMs);
  // The ease curve played backwards.
  QEasingCurve reversedEase(QEasingCurve::BezierSpline);
  reversedEase.addCubicBezierSegment(QPointF(0.75, 0.0), QPointF(0.75, 0.9), QPointF(1, 1));
  m_illustrationSize->setEasingCurve(reversedEase);
  m_illustrationOpacity = new QPropertyAnimation(opacity, "opacity", this);
  m_illustrationOpacity->setDuration(kQuitDateAnimationMs);
  column->addWidget(m_illustration);
  column->addStretch(1);

  auto* next = new NextButton([this] {
    if (m_onNext) m_onNext();
  });
  auto* nextBox = new QVBoxLayout;
  nextBox->setContentsMargins(8, 0, 8, 8);
  nextBox->addWidget(next);
  column->addLayout(nextBox);

  if (showBackButton) {
    new OverlayBackButton(this, [this] { AppNavigator(this).pop(); });
  }
}

QDateTime QuitDatePage::withDate(const QDateTime& quitDate, QDate picked) {
  const QTime time = quitDate.time();
  return QDateTime(picked, QTime(time.hour(), time.minute(), 0), quitDate.timeSpec());
}

QDateTime QuitDatePage::withTime(const QDateTime& quitDate, QTime picked) {
  return QDateTime(quitDate.date(), QTime(picked.hour(), picked.minute(), 0), quitDate.timeSpec());
}

void QuitDatePage::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.wizard3_quitdate());
  m_subtitle->setText(texts.wizard3_quitdate_subtitle());
  m_pickDate->setText(texts.pick_date());
  m_pickTime->setText(texts.pick_time());
  m_answer->setText(HumanReadableTimeFormatter().format(texts, m_quitDate, true));
}

void QuitDatePage::showEvent(QShowEvent* event) {
  LocalizedWidget::showEvent(event);
  // After the first frame, so the page is in place to receive the focus.
  QTimer::singleShot(0, this, [this] {
    if (!hasFocus() && !isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
  });
}

void QuitDatePage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (m_onNext) m_onNext();
    event->accept();
    return;
  }
  LocalizedWidget::keyPressEvent(event);
}

void QuitDatePage::apply(const QDateTime& quitDate) {
  m_quitDate = quitDate;
  m_answer->setText(HumanReadableTimeFormatter().format(appTexts(this), m_quitDate, true));
  if (m_onUpdateQuitDate) m_onUpdateQuitDate(m_quitDate);
}

void QuitDatePage::pickDate() {
  if (m_cupertino) {
    toggleWheel(true);
  } else {
    runDetached(pickWithDialogs(true), "Picking the quit date");
  }
}

void QuitDatePage::pickTime() {
  if (m_cupertino) {
    toggleWheel(false);
  } else {
    runDetached(pickWithDialogs(false), "Picking the quit time");
  }
}

void QuitDatePage::toggleWheel(bool date) {
  auto& mine = date ? *m_dateWheelController : *m_timeWheelController;
  auto& other = date ? *m_timeWheelController : *m_dateWheelController;
  if (mine.isOpen && mine.isOpen()) {
    setIllustrationHeight(kIllustrationHeight);
    mine.close();
    return;
  }
  // Switching from the other wheel puts the opening one first; from none, second.
  if (other.isOpen && other.isOpen()) {
    other.close();
    m_dateWheelFirst = date;
  } else {
    m_dateWheelFirst = !date;
  }
  placeWheels();
  setIllustrationHeight(0);
  if (mine.open) mine.open();
}

void QuitDatePage::placeWheels() {
  m_wheels->removeWidget(m_dateWheel);
  m_wheels->removeWidget(m_timeWheel);
  m_wheels->addWidget(m_dateWheelFirst ? m_dateWheel : m_timeWheel);
  m_wheels->addWidget(m_dateWheelFirst ? m_timeWheel : m_dateWheel);
}

void QuitDatePage::setIllustrationHeight(int height) {
  m_illustrationHeight = height;
  m_illustrationSize->stop();
  m_illustrationSize->setStartValue(m_illustration->maximumHeight());
  m_illustrationSize->setEndValue(height);
  m_illustrationSize->start();
  auto* effect = static_cast<QGraphicsOpacityEffect*>(m_illustration->graphicsEffect());
  m_illustrationOpacity->stop();
  m_illustrationOpacity->setStartValue(effect->opacity());
  m_illustrationOpacity->setEndValue(height == kIllustrationHeight ? 1.0 : 0.0);
  m_illustrationOpacity->start();
}

QCoro::Task<> QuitDatePage::pickWithDialogs(bool date) {
  QPointer<QuitDatePage> self(this);
  if (date) {
    const std::optional<QDate> picked = co_await PlatformDateTimeDialog::pickDate(
        this, m_quitDate.date(), kFirstPickableDate, kLastPickableDate);
    if (!self || !picked) co_return;
    apply(withDate(m_quitDate, *picked));
  } else {
    const std::optional<QTime> picked =
        co_await PlatformDateTimeDialog::pickTime(this, m_quitDate.time());
    if (!self || !picked) co_return;
    apply(withTime(m_quitDate, *picked));
  }
}

#include "moc_quit_date_page.cpp"
