#include "quitter/widgets/picker_wheel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/layout/phone_scrolling.h"

namespace {
constexpr int kWheelSettleMs = 250;
constexpr double kWheelTextSize = 20;
constexpr int kWheelSidePadding = 12;
// How far a flick runs on: its speed (rows a second) times this many seconds.
constexpr double kWheelFlickSeconds = 0.3;
// The moves a flick's speed is taken from: those this recent before the release.
constexpr qint64 kWheelFlickWindowMs = 100;
// A press that moves less than this is a tap on a row.
constexpr double kWheelTapSlop = 4;
constexpr int kWheelAngleStep = 120;
constexpr int kWheelPageRows = 5;
}  // namespace

PickerWheel::PickerWheel(QStringList items, int selected, bool looping, QWidget* parent)
    : QWidget(parent),
      m_items(std::move(items)),
      m_looping(looping),
      m_settle(new QVariantAnimation(this)) {
  setObjectName("picker_wheel");
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  // Inside a scrolling page a drag turns the wheel, not the page.
  PhoneScrolling::keepDrags(this);
  m_selected = std::clamp(selected, 0, std::max(0, int(m_items.size()) - 1));
  m_position = m_selected;
  m_settle->setDuration(kWheelSettleMs);
  m_settle->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_position = value.toDouble();
    update();
  });
}

void PickerWheel::setItems(QStringList items, int selected) {
  m_settle->stop();
  m_items = std::move(items);
  const int previous = m_selected;
  m_selected = std::clamp(selected, 0, std::max(0, int(m_items.size()) - 1));
  m_position = m_selected;
  updateGeometry();
  update();
  if (m_selected != previous) emit selectedIndexChanged(m_selected);
}

void PickerWheel::setSelectedIndex(int index) {
  if (m_items.isEmpty()) return;
  settleAt(std::round(m_position) + (index - m_selected));
}

int PickerWheel::indexAt(double position) const {
  const int count = int(m_items.size());
  if (count == 0) return 0;
  const int row = int(std::lround(position));
  if (m_looping) return ((row % count) + count) % count;
  return std::clamp(row, 0, count - 1);
}

void PickerWheel::turnTo(double position) {
  if (!m_looping) position = std::clamp(position, 0.0, double(std::max(0, int(m_items.size()) - 1)));
  m_position = position;
  update();
  const int index = indexAt(position);
  if (index == m_selected) return;
  m_selected = index;
  emit selectedIndexChanged(index);
}

void PickerWheel::settleAt(double target) {
  m_settle->stop();
  target = std::round(target);
  if (!m_looping) target = std::clamp(target, 0.0, double(std::max(0, int(m_items.size()) - 1)));
  const int index = indexAt(target);
  if (index != m_selected) {
    m_selected = index;
    emit selectedIndexChanged(index);
  }
  // The drum keeps the turn it is at (a looping one may be many turns round); it eases home.
  const double from = m_position;
  if (std::abs(from - target) < 1e-6) {
    m_position = target;
    update();
    return;
  }
  m_settle->setStartValue(from);
  m_settle->setEndValue(target);
  m_settle->start();
}

void PickerWheel::step(int rows) {
  if (m_items.isEmpty()) return;
  // From where the drum is heading, so that quick steps add up.
  const double from = m_settle->state() == QAbstractAnimation::Running
                          ? m_settle->endValue().toDouble()
                          : std::round(m_position);
  settleAt(from + rows);
}

QSize PickerWheel::sizeHint() const {
  QFont font = this->font();
  font.setPixelSize(int(kWheelTextSize));
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& item : m_items) widest = std::max(widest, metrics.horizontalAdvance(item));
  return {widest + 2 * kWheelSidePadding, 5 * kRowHeight};
}

QSize PickerWheel::minimumSizeHint() const { return {sizeHint().width(), kRowHeight}; }

void PickerWheel::paintEvent(QPaintEvent*) {
  if (m_items.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  AppTextStyle style = AppThemeData::of(this).textTheme.bodyLarge;
  style.size = kWheelTextSize;
  painter.setFont(style.font(font()));
  const QColor chosen = primaryTextAdaptive(this);
  const QColor other = secondaryTextAdaptive(this);
  // The rows lie on a drum whose radius is half the wheel's height: a row's angle from the
  // middle sets where it shows and how flat it looks.
  const double radius = height() / 2.0;
  const double middle = height() / 2.0;
  const int count = int(m_items.size());
  const int reach = int(std::ceil(radius * M_PI_2 / kRowHeight)) + 1;
  const int centre = int(std::lround(m_position));
  for (int row = centre - reach; row <= centre + reach; ++row) {
    if (!m_looping && (row < 0 || row >= count)) continue;
    const double angle = (row - m_position) * kRowHeight / radius;
    if (std::abs(angle) >= M_PI_2) continue;
    const double y = middle + radius * std::sin(angle);
    const double squeeze = std::cos(angle);
    const bool isChosen = std::abs(row - m_position) < 0.5;
    QColor color = isChosen ? chosen : other;
    color.setAlphaF(color.alphaF() * (0.35 + 0.65 * squeeze));
    painter.save();
    painter.translate(0, y);
    painter.scale(1, squeeze);
    painter.setPen(color);
    painter.drawText(QRectF(kWheelSidePadding, -kRowHeight / 2.0, width() - 2 * kWheelSidePadding,
                            kRowHeight),
                     Qt::AlignCenter, m_items.at(indexAt(row)));
    painter.restore();
  }
}

void PickerWheel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  m_settle->stop();
  m_pressed = true;
  m_dragging = false;
  m_pressY = event->position().y();
  m_pressPosition = m_position;
  m_samples = {{m_pressY, qint64(event->timestamp())}};
  setCursor(Qt::ClosedHandCursor);
  event->accept();
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event) {
  if (!m_pressed) return QWidget::mouseMoveEvent(event);
  const double y = event->position().y();
  if (!m_dragging && std::abs(y - m_pressY) < kWheelTapSlop) return;
  m_dragging = true;
  m_samples.append({y, qint64(event->timestamp())});
  if (m_samples.size() > 8) m_samples.removeFirst();
  // Dragging up brings the later rows to the middle.
  turnTo(m_pressPosition - (y - m_pressY) / kRowHeight);
  event->accept();
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressed || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  m_pressed = false;
  setCursor(Qt::OpenHandCursor);
  if (!m_dragging) {
    // A tap on a row above or below the middle turns that row in.
    const double rows = (event->position().y() - height() / 2.0) / kRowHeight;
    settleAt(std::round(m_position) + std::round(rows));
    return;
  }
  m_dragging = false;
  // The speed of the last moments before the release: a drag that stopped first does not run on.
  const Sample release{event->position().y(), qint64(event->timestamp())};
  double speed = 0;  // rows a second, positive towards the later rows
  for (const Sample& sample : std::as_const(m_samples)) {
    const qint64 elapsed = release.at - sample.at;
    if (elapsed <= 0 || elapsed > kWheelFlickWindowMs) continue;
    speed = -(release.y - sample.y) / kRowHeight / (elapsed / 1000.0);
    break;
  }
  settleAt(m_position + speed * kWheelFlickSeconds);
  event->accept();
}

void PickerWheel::wheelEvent(QWheelEvent* event) {
  m_wheelRemainder += event->angleDelta().y();
  const int rows = m_wheelRemainder / kWheelAngleStep;
  m_wheelRemainder -= rows * kWheelAngleStep;
  // Turning the mouse wheel away from oneself goes back to the earlier rows.
  if (rows != 0) step(-rows);
  event->accept();
}

void PickerWheel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      step(-1);
      break;
    case Qt::Key_Down:
      step(1);
      break;
    case Qt::Key_PageUp:
      step(-kWheelPageRows);
      break;
    case Qt::Key_PageDown:
      step(kWheelPageRows);
      break;
    case Qt::Key_Home:
      settleAt(std::round(m_position) - m_selected);
      break;
    case Qt::Key_End:
      settleAt(std::round(m_position) + (int(m_items.size()) - 1 - m_selected));
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

#include "moc_picker_wheel.cpp"
