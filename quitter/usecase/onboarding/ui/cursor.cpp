#include "quitter/usecase/onboarding/ui/cursor.h"

#include <QPainter>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include "common/theme/app_theme_data.h"

namespace {
constexpr double kCursorWidth = 1.5;
constexpr int kCursorHeight = 24;
constexpr int kCursorStepMs = 500;
}  // namespace

Cursor::Cursor(QWidget* parent) : QWidget(parent), m_blink(new QSequentialAnimationGroup(this)) {
  setObjectName("onboarding_cursor");
  setFixedSize(sizeHint());
  for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
    auto* step = new QVariantAnimation(m_blink);
    step->setStartValue(from);
    step->setEndValue(to);
    step->setDuration(kCursorStepMs);
    connect(step, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      m_opacity = value.toDouble();
      update();
    });
    m_blink->addAnimation(step);
  }
  m_blink->setLoopCount(-1);
}

bool Cursor::isBlinking() const { return m_blink->state() == QAbstractAnimation::Running; }

QSize Cursor::sizeHint() const { return QSize(2, kCursorHeight); }

void Cursor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(m_opacity);
  painter.fillRect(QRectF(0, 0, kCursorWidth, kCursorHeight),
                   AppThemeData::of(this).colorScheme.primary);
}

void Cursor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_blink->start();
}

void Cursor::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_blink->stop();
}

#include "moc_cursor.cpp"
