/*
 * Paints a still picture of a watch: the time at the top right, a wide complication with an icon
 * and the days, and a round one with the money text. The nested surfaces have layouts of their own
 * and become children of the face when they are added to its column. Only the money and the days
 * label come from the caller.
 */
#include "quitter/usecase/settings/companions/watch_face_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quitter/usecase/settings/companions/preview_stat_icon.h"
#include "quitter/usecase/settings/companions/preview_text.h"

namespace {

// Surfaces take their colour from a function of the widget; these two ignore it, so the face looks
// the same in a light and a dark theme.
QColor watchFaceBlack(const QWidget*) { return Qt::black; }
QColor watchComplicationGrey(const QWidget*) { return QColor(38, 38, 40); }

}  // namespace

WatchFacePreview::WatchFacePreview(const QString& money, const QString& daysLabel,
                                   QWidget* parent)
    : PreviewSurface(watchFaceBlack, 44, parent) {
  setFixedSize(200, 236);
  // A picture of the watch: its face is laid out as the watch lays it out, in any language.
  setLayoutDirection(Qt::LeftToRight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 18, 16, 20);
  column->setSpacing(12);
  QLabel* time = previewText(QStringLiteral("10:09"), 30, 500, previewWhiteText);
  time->setObjectName("watch_face_time");
  column->addWidget(time, 0, Qt::AlignRight);

  auto* rectangular = new PreviewSurface(watchComplicationGrey, 14);
  auto* rectangularRow = new QHBoxLayout(rectangular);
  rectangularRow->setContentsMargins(10, 8, 10, 8);
  rectangularRow->setSpacing(8);
  rectangularRow->addWidget(new PreviewStatIcon("calendar", 24));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(previewText(QStringLiteral("27"), 18, 700, previewWhiteText));
  QLabel* label = previewText(daysLabel, 11, 500, previewWhiteText);
  label->setWordWrap(true);
  texts->addWidget(label);
  // The texts get all the width beside the icon, and the label wraps within it.
  rectangularRow->addLayout(texts, 1);
  column->addWidget(rectangular);

  // The corner value of 32 is half the side of 64, which turns the square into a circle.
  auto* circular = new PreviewSurface(watchComplicationGrey, 32);
  circular->setFixedSize(64, 64);
  auto* circle = new QVBoxLayout(circular);
  circle->setContentsMargins(4, 4, 4, 4);
  QLabel* amount = previewText(money, 12, 700, previewWhiteText);
  amount->setAlignment(Qt::AlignCenter);
  circle->addWidget(amount);
  column->addWidget(circular, 0, Qt::AlignLeft);
  // Takes the height left over, so the parts above stay together at the top.
  column->addStretch();
}

#include "moc_watch_face_preview.cpp"
