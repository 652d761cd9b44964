#include "quitter/widgets/app_cupertino_date_time_picker.h"

#include <QDateTimeEdit>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"

namespace {

QEasingCurve pickerCubic(double x1, double y1, double x2, double y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve;
}

// The ease of the closing run, and its mirror image for the opening run.
QEasingCurve pickerCurve() { return pickerCubic(0.25, 0.1, 0.25, 1.0); }
QEasingCurve pickerCurveFlipped() { return pickerCubic(0.75, 0.0, 0.75, 0.9); }

}  // namespace

AppCupertinoDateTimePicker::AppCupertinoDateTimePicker(
    Mode mode, QDateTime initialDateTime, std::function<void(const QDateTime&)> onDateTimeChanged,
    std::shared_ptr<AppCupertinoDateTimePicKerController> controller, QWidget* parent)
    : QWidget(parent) {
  setObjectName("app_cupertino_date_time_picker");
  m_cupertino = ServiceRegistry::instance().getOrRegister<PlatformWrapper>()->needsCupertinoUi();
  setMaximumHeight(0);
  if (!m_cupertino) return;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignTop);
  m_editor = new QDateTimeEdit(initialDateTime);
  m_editor->setObjectName("date_time_wheel");
  m_editor->setDisplayFormat(mode == Mode::date ? QStringLiteral("d MMMM yyyy")
                                                : QStringLiteral("HH:mm"));
  m_editor->setCalendarPopup(false);
  m_editor->setKeyboardTracking(true);
  m_editor->setFixedHeight(kHeight);
  m_editor->setAlignment(Qt::AlignCenter);
  connect(m_editor, &QDateTimeEdit::dateTimeChanged, this,
          [onDateTimeChanged](const QDateTime& value) {
            if (onDateTimeChanged) onDateTimeChanged(value);
          });
  layout->addWidget(m_editor);

  auto* opacity = new QGraphicsOpacityEffect(this);
  opacity->setOpacity(0.0);
  setGraphicsEffect(opacity);
  m_opacity = new QPropertyAnimation(opacity, "opacity", this);
  m_opacity->setDuration(kAnimationMs);
  m_size = new QPropertyAnimation(this, "maximumHeight", this);
  m_size->setDuration(kAnimationMs);
  m_size->setStartValue(0);
  m_size->setEndValue(kHeight);
  m_size->setEasingCurve(pickerCurve());

  if (controller) {
    QPointer<AppCupertinoDateTimePicker> self(this);
    controller->open = [self] {
      if (self) self->open();
    };
    controller->close = [self] {
      if (self) self->close();
    };
    controller->isOpen = [self] { return self && self->m_open; };
  }
}

void AppCupertinoDateTimePicker::open() { slide(true); }

void AppCupertinoDateTimePicker::close() { slide(false); }

// Opening eases with the mirrored curve, closing with the plain one; both fade linearly.
void AppCupertinoDateTimePicker::slide(bool open) {
  const bool neverOpened =
      m_size->state() != QAbstractAnimation::Running && maximumHeight() == 0;
  m_size->setEasingCurve(open ? pickerCurveFlipped() : pickerCurve());
  m_open = open;
  m_opacity->stop();
  m_opacity->setStartValue(static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->opacity());
  m_opacity->setEndValue(open ? 1.0 : 0.0);
  m_opacity->start();
  if (!open && neverOpened) return;
  m_size->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  if (m_size->state() != QAbstractAnimation::Running) m_size->start();
}

QSize AppCupertinoDateTimePicker::sizeHint() const {
  if (!m_cupertino) return {0, 0};
  return {QWidget::sizeHint().width(), maximumHeight()};
}

QSize AppCupertinoDateTimePicker::minimumSizeHint() const { return {0, 0}; }
