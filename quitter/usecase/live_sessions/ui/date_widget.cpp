/*
 * Draws a small calendar leaf whose labels are child widgets and whose shapes are painted behind
 * them. The constructor fills a fixed-width column once, with the month inside a band widget that
 * paints nothing itself. paintEvent then reads that band's laid-out geometry to place the coloured
 * top and the border below it, so the shapes follow the label sizes.
 */
#include "quitter/usecase/live_sessions/ui/date_widget.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/utils/human_readable_time_formatter.h"

namespace {

const QColor kDateBandLight(0x61, 0xAF, 0xFF);
const QColor kDateBandDark(0x38, 0x38, 0x38);
const QColor kDateBorderDark(0x22, 0x22, 0x22);
constexpr int kDateWidth = 70;
constexpr int kDateRadius = 10;

QLabel* dateLabel(const QString& text, int pixelSize, QFont::Weight weight) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  return label;
}

}  // namespace

DateWidget::DateWidget(const QDateTime& date, QWidget* parent) : QWidget(parent) {
  setObjectName("session_date");
  setFixedWidth(kDateWidth);
  // Converted once, before the parts are taken, so that month, day, weekday and time agree: 22:30
  // UTC on the 3rd reads as the 4th, 01:30, in a zone three hours ahead.
  const QDateTime local = date.toLocalTime();
  const HumanReadableTimeFormatter formatter;
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 6);
  column->setSpacing(0);
  m_band = new QWidget;
  auto* bandLayout = new QVBoxLayout(m_band);
  bandLayout->setContentsMargins(12, 4, 12, 4);
  QLabel* month = dateLabel(formatter.getMonthShortVersion(local), 13, QFont::Bold);
  month->setObjectName("session_date_month");
  QPalette white = month->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  month->setPalette(white);
  bandLayout->addWidget(month);
  column->addWidget(m_band);
  column->addSpacing(8);
  QLabel* day = dateLabel(QString::number(local.date().day()), 26, QFont::Medium);
  day->setObjectName("session_date_day");
  // Trims the large digits' line box in whole pixels: a font height of 30 gives 30 * 8 / 10 + 4 =
  // 28.
  day->setFixedHeight(day->fontMetrics().height() * 8 / 10 + 4);
  column->addWidget(day);
  column->addSpacing(4);
  QLabel* weekday = dateLabel(formatter.getDayOfWeekShortVersion(local) + "\n" +
                                  formatter.formatSkeleton(local, u"Hm"),
                              12, QFont::Normal);
  weekday->setObjectName("session_date_time");
  column->addWidget(weekday);
}

void DateWidget::paintEvent(QPaintEvent*) {
  const bool dark = AppThemeData::of(this).isDark();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF band = QRectF(m_band->geometry());
  QPainterPath top;
  // The rounded shape reaches one radius below the band, and the intersection cuts that part off.
  // For a band 24 high the shape is 34 high, so the upper corners stay round and the lower edge is
  // straight.
  top.addRoundedRect(band.adjusted(0, 0, 0, kDateRadius), kDateRadius, kDateRadius);
  QPainterPath bandOnly;
  bandOnly.addRect(band);
  painter.fillPath(top.intersected(bandOnly), dark ? kDateBandDark : kDateBandLight);
  // The lower leaf: a border on three sides, rounded at the bottom.
  const QRectF leaf = QRectF(rect()).adjusted(1, band.bottom() - kDateRadius, -1, -1);
  QPainterPath lower;
  lower.addRoundedRect(leaf, kDateRadius, kDateRadius);
  // With the band ending at 24, the leaf starts at 14. Its upper curves lie above this clip, which
  // leaves the straight sides and the rounded bottom.
  QPainterPath belowBand;
  belowBand.addRect(QRectF(0, band.bottom(), width(), height() - band.bottom()));
  // The pen is 2 wide and the leaf is inset by 1, so the stroke stays inside the widget.
  painter.setPen(QPen(dark ? kDateBorderDark : QColor(Qt::white), 2));
  painter.setClipPath(belowBand);
  painter.drawPath(lower);
}

#include "moc_date_widget.cpp"
