#include "quitter/usecase/heart_recovery/chart/heart_recovery_empty_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/number_format.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "quitter/usecase/heart_recovery/chart/rhr_named_icon.h"

namespace {

// A decorative chart that is not data: grid lines, a wave and a few dots, faint.
class HeartRecoveryPreview : public QWidget {
 public:
  HeartRecoveryPreview() {
    setFixedHeight(170);
    setAccessibleName(QString());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.3);
    const QColor ink = AppThemeData::of(this).colorScheme.onSurface;
    const NumberFormat format = NumberFormat::decimalPattern(CurrentLocale().getAppLocaleCode());
    const double left = 32;
    const double top = 8;
    const double bottom = height() - 8.0;
    const int labels[] = {100, 80, 60, 40};
    AppTextStyle style = AppThemeData::of(this).textTheme.bodySmall;
    style.size = 11;
    painter.setFont(style.font(font()));
    for (int i = 0; i < 4; ++i) {
      const double y = top + (bottom - top) * i / 3.0;
      QPen dashed(ink, 1, Qt::CustomDashLine);
      dashed.setDashPattern({3, 3});
      painter.setPen(dashed);
      painter.drawLine(QPointF(left, y), QPointF(width(), y));
      painter.setPen(ink);
      painter.drawText(QRectF(0, y - 7, left - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                       format.format(labels[i]));
    }
    const auto at = [&](double t) {
      return QPointF(left + (width() - left) * t,
                     top + (bottom - top) * (0.55 - 0.1 * std::sin(4 * std::numbers::pi * t + 0.5)));
    };
    QPainterPath wave(at(0));
    for (int step = 1; step <= 100; ++step) wave.lineTo(at(step / 100.0));
    const QColor primary = AppThemeData::of(this).colorScheme.primary;
    painter.setPen(QPen(primary, 2));
    painter.drawPath(wave);
    painter.setPen(Qt::NoPen);
    painter.setBrush(primary);
    for (double t : {0.1, 0.33, 0.55, 0.77, 0.98}) painter.drawEllipse(at(t), 4, 4);
  }
};

// The round badge with the heart monitor.
class HeartRecoveryBadge : public QWidget {
 public:
  HeartRecoveryBadge() { setFixedSize(48, 48); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor primary = AppThemeData::of(this).colorScheme.primary;
    QColor fill = primary;
    fill.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect());
    primary.setAlphaF(0.7f);
    RhrNamedIcon::paint(painter, rect(), QStringLiteral("monitor_heart"), 28, primary);
  }
};

}  // namespace

HeartRecoveryEmptyState::HeartRecoveryEmptyState(QWidget* parent) : LocalizedWidget(parent) {
  setObjectName("heart_recovery_empty_state");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
}

void HeartRecoveryEmptyState::retranslate(const AppLocalizations& texts) {
  QLayout* column = layout();
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  auto* box = static_cast<QVBoxLayout*>(column);
  box->addWidget(new HeartRecoveryPreview);
  box->addSpacing(16);
  box->addWidget(new HeartRecoveryBadge, 0, Qt::AlignHCenter);
  box->addSpacing(8);
  auto* title = new ThemedTextLabel(texts.heart_recovery_empty_title(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.titleSmall;
    style.weight = 700;
    return style;
  });
  title->setObjectName("heart_recovery_empty_title");
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  title->setAccessibleDescription(QStringLiteral("header"));
  box->addWidget(title);
  box->addSpacing(8);
  auto* body = new ThemedTextLabel(texts.heart_recovery_empty_body(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  box->addWidget(body);
}

#include "moc_heart_recovery_empty_state.cpp"
