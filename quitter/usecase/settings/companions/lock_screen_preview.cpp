/*
 * Draws a small lock screen on the gradient surface inherited from PreviewSurface, with the time
 * at the top and a row of round glass widgets at the bottom. The money figure comes from the
 * caller; the other figures are fixed samples. The colours do not follow the theme.
 */
#include "quitter/usecase/settings/companions/lock_screen_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quitter/usecase/settings/companions/preview_stat_icon.h"
#include "quitter/usecase/settings/companions/preview_text.h"

namespace {

QLinearGradient lockScreenGradient() {
  // The end points are fractions, not pixels: PreviewSurface paints in object mode, so the
  // gradient runs from the top left corner to the bottom right one at any size.
  QLinearGradient gradient(0, 0, 1, 1);
  gradient.setColorAt(0, QColor(101, 184, 242));
  gradient.setColorAt(0.5, QColor(40, 117, 181));
  gradient.setColorAt(1, QColor(23, 54, 78));
  return gradient;
}

QColor lockScreenGlass(const QWidget*) { return QColor(255, 255, 255, 56); }

QWidget* glassComplication(const QString& icon, const QString& value) {
  // The radius is half of the side, 29 of 58, which makes the square a circle; change both
  // together.
  auto* circle = new PreviewSurface(lockScreenGlass, 29);
  circle->setFixedSize(58, 58);
  auto* column = new QVBoxLayout(circle);
  column->setContentsMargins(4, 8, 4, 8);
  column->setSpacing(1);
  // A faint white coin in place of the default yellow; it shows only for the "money" icon.
  QColor coin(Qt::white);
  coin.setAlphaF(0.38);
  column->addWidget(new PreviewStatIcon(icon, 18, coin), 0, Qt::AlignHCenter);
  QLabel* text = previewText(value, 11, 600, previewWhiteText);
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text, 0, Qt::AlignHCenter);
  return circle;
}

}  // namespace

LockScreenPreview::LockScreenPreview(const QString& money, QWidget* parent)
    : PreviewSurface(lockScreenGradient(), 24, parent) {
  setFixedSize(300, 200);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 20, 16, 24);
  column->setSpacing(0);
  QLabel* time = previewText(QStringLiteral("9:41"), 44, 300, previewWhiteText);
  time->setObjectName("lock_screen_time");
  column->addWidget(time, 0, Qt::AlignHCenter);
  column->addStretch();
  auto* row = new QHBoxLayout;
  // Four circles of 58 and three gaps of 10 need 262, which fits the 268 left between the side
  // margins of 16.
  row->setSpacing(10);
  row->addStretch();
  row->addWidget(glassComplication("money", money));
  row->addWidget(glassComplication("calendar", "27"));
  row->addWidget(glassComplication("flame", "536"));
  row->addWidget(glassComplication("time", "43"));
  row->addStretch();
  column->addLayout(row);
}

#include "moc_lock_screen_preview.cpp"
