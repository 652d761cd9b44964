#include "quitter/widgets/app_cupertino_date_time_picker.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/theme/dark_mode_checker.h"
#include "common/utils/human_readable_time_formatter.h"
#include "platform/service_registry.h"
#include "quitter/widgets/picker_wheel.h"

namespace {

QEasingCurve pickerCubic(double x1, double y1, double x2, double y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve;
}

// The ease of the closing run, and its mirror image for the opening run.
QEasingCurve pickerCurve() { return pickerCubic(0.25, 0.1, 0.25, 1.0); }
QEasingCurve pickerCurveFlipped() { return pickerCubic(0.75, 0.0, 0.75, 0.9); }

constexpr int kPickerBandInset = 8;
constexpr int kPickerBandRadius = 8;

QStringList numbers(int first, int last, int width = 0) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QStringLiteral("%1").arg(n, width, 10, QChar('0'));
  return items;
}

// Day, month and year in the order the app language writes a date.
enum class DatePart { day, month, year };
QList<DatePart> datePartOrder() {
  const HumanReadableTimeFormatter formatter;
  const QDateTime sample(QDate(2000, 11, 22), QTime(12, 0), Qt::UTC);
  const QString date = formatter.formatSkeleton(sample, u"yMMMMd");
  std::map<qsizetype, DatePart> found;
  const qsizetype day = date.indexOf(formatter.formatSkeleton(sample, u"d"));
  const qsizetype month = date.indexOf(formatter.formatSkeleton(sample, u"MMMM"));
  const qsizetype year = date.indexOf(formatter.formatSkeleton(sample, u"y"));
  if (day < 0 || month < 0 || year < 0) return {DatePart::month, DatePart::day, DatePart::year};
  found[day] = DatePart::day;
  found[month] = DatePart::month;
  found[year] = DatePart::year;
  QList<DatePart> order;
  for (const auto& [at, part] : found) order << part;
  return order;
}

QStringList monthNames() {
  const HumanReadableTimeFormatter formatter;
  QStringList names;
  for (int month = 1; month <= 12; ++month) {
    names << formatter.formatSkeleton(QDateTime(QDate(2000, month, 1), QTime(12, 0), Qt::UTC),
                                      u"LLLL");
  }
  return names;
}

}  // namespace

AppCupertinoDateTimePicker::AppCupertinoDateTimePicker(
    Mode mode, QDateTime initialDateTime, std::function<void(const QDateTime&)> onDateTimeChanged,
    std::shared_ptr<AppCupertinoDateTimePicKerController> controller, QWidget* parent)
    : QWidget(parent),
      m_mode(mode),
      m_value(std::move(initialDateTime)),
      m_onDateTimeChanged(std::move(onDateTimeChanged)) {
  setObjectName("app_cupertino_date_time_picker");
  m_cupertino = ServiceRegistry::instance().getOrRegister<PlatformWrapper>()->needsCupertinoUi();
  setMaximumHeight(0);
  if (!m_cupertino) return;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignTop);
  m_row = new QWidget;
  m_row->setObjectName("date_time_wheels");
  m_row->setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(m_row);
  row->setContentsMargins(kPickerBandInset, 0, kPickerBandInset, 0);
  row->setSpacing(0);
  row->addStretch(1);
  if (mode == Mode::date) {
    buildDateWheels();
  } else {
    buildTimeWheels();
  }
  row->addStretch(1);
  layout->addWidget(m_row);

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

PickerWheel* AppCupertinoDateTimePicker::addWheel(const QString& name, QStringList items,
                                                  int selected, bool looping) {
  auto* wheel = new PickerWheel(std::move(items), selected, looping);
  wheel->setObjectName(name);
  // A closed picker still holds its wheels, out of sight: Tab must not stop on them.
  wheel->setFocusPolicy(m_open ? Qt::StrongFocus : Qt::NoFocus);
  connect(wheel, &PickerWheel::selectedIndexChanged, this, [this] { readWheels(); });
  // Before the trailing stretch.
  auto* row = static_cast<QHBoxLayout*>(m_row->layout());
  row->insertWidget(row->count(), wheel);
  m_wheels << wheel;
  return wheel;
}

void AppCupertinoDateTimePicker::buildDateWheels() {
  const QDate date = m_value.date();
  const int year = std::clamp(date.year(), kFirstYear, kLastYear);
  for (const DatePart part : datePartOrder()) {
    switch (part) {
      case DatePart::day:
        m_day = addWheel("day_wheel", numbers(1, QDate(year, date.month(), 1).daysInMonth()),
                         date.day() - 1, true);
        break;
      case DatePart::month:
        m_month = addWheel("month_wheel", monthNames(), date.month() - 1, true);
        break;
      case DatePart::year:
        m_year = addWheel("year_wheel", numbers(kFirstYear, kLastYear), year - kFirstYear, false);
        break;
    }
  }
}

void AppCupertinoDateTimePicker::buildTimeWheels() {
  // Hours and minutes read as one number pair in every language.
  m_row->setLayoutDirection(Qt::LeftToRight);
  m_hour = addWheel("hour_wheel", numbers(0, 23, 2), m_value.time().hour(), true);
  m_minute = addWheel("minute_wheel", numbers(0, 59, 2), m_value.time().minute(), true);
}

void AppCupertinoDateTimePicker::readWheels() {
  QDateTime value = m_value;
  if (m_mode == Mode::date) {
    const int year = kFirstYear + m_year->selectedIndex();
    const int month = m_month->selectedIndex() + 1;
    const int days = QDate(year, month, 1).daysInMonth();
    if (m_day->items().size() != days) {
      // The 31st of a shorter month becomes its last day.
      const QSignalBlocker quiet(m_day);
      m_day->setItems(numbers(1, days), std::min(m_day->selectedIndex(), days - 1));
    }
    value.setDate(QDate(year, month, m_day->selectedIndex() + 1));
  } else {
    const QTime time = m_value.time();
    value.setTime(QTime(m_hour->selectedIndex(), m_minute->selectedIndex(), time.second(),
                        time.msec()));
  }
  if (value == m_value) return;
  m_value = value;
  if (m_onDateTimeChanged) m_onDateTimeChanged(m_value);
}

void AppCupertinoDateTimePicker::open() { slide(true); }

void AppCupertinoDateTimePicker::close() { slide(false); }

// Opening eases with the mirrored curve, closing with the plain one; both fade linearly.
void AppCupertinoDateTimePicker::slide(bool open) {
  const bool neverOpened =
      m_size->state() != QAbstractAnimation::Running && maximumHeight() == 0;
  m_size->setEasingCurve(open ? pickerCurveFlipped() : pickerCurve());
  m_open = open;
  setWheelsFocusable(open);
  m_opacity->stop();
  m_opacity->setStartValue(static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->opacity());
  m_opacity->setEndValue(open ? 1.0 : 0.0);
  m_opacity->start();
  if (!open && neverOpened) return;
  m_size->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  if (m_size->state() != QAbstractAnimation::Running) m_size->start();
}

void AppCupertinoDateTimePicker::setWheelsFocusable(bool focusable) {
  const bool hadFocus = m_row && m_row->isAncestorOf(QApplication::focusWidget());
  for (PickerWheel* wheel : std::as_const(m_wheels)) {
    wheel->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
  }
  if (focusable || !hadFocus) return;
  // Focus goes back to what comes before the wheels, as Shift+Tab would take it.
  for (QWidget* w = m_wheels.first()->previousInFocusChain(); w && w != m_wheels.first();
       w = w->previousInFocusChain()) {
    if (!m_row->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
        w->isEnabled()) {
      w->setFocus(Qt::BacktabFocusReason);
      return;
    }
  }
}

void AppCupertinoDateTimePicker::paintEvent(QPaintEvent*) {
  if (!m_row) return;
  // The band behind the chosen rows, across all the wheels.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(isDarkMode(this) ? QColor(118, 118, 128, 61) : QColor(118, 118, 128, 31));
  const QRect row = m_row->geometry();
  const QRectF band(row.left() + kPickerBandInset, row.center().y() + 1 - PickerWheel::kRowHeight / 2.0,
                    row.width() - 2 * kPickerBandInset, PickerWheel::kRowHeight);
  painter.drawRoundedRect(band, kPickerBandRadius, kPickerBandRadius);
}

QSize AppCupertinoDateTimePicker::sizeHint() const {
  if (!m_cupertino) return {0, 0};
  return {QWidget::sizeHint().width(), maximumHeight()};
}

QSize AppCupertinoDateTimePicker::minimumSizeHint() const { return {0, 0}; }

#include "moc_app_cupertino_date_time_picker.cpp"
