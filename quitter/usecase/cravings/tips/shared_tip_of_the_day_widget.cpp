/*
 * Composes the picture of a shared tip as an ordinary widget with fixed pixel sizes, ready to be
 * rendered to an image. The constructor stacks illustration, texts, logo and slogan in one column.
 * The paint handler lays the white ground, and the child widgets are drawn over it.
 */
#include "quitter/usecase/cravings/tips/shared_tip_of_the_day_widget.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/widget/app_svg.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"

namespace {

// Fixed sizes: the picture keeps its look whatever the user's text scale.
QLabel* sharedTipText(const QString& text, int pixelSize, QFont::Weight weight, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  // QLabel draws its text in the WindowText colour. Fixing it to a dark tone keeps the text
  // readable on white even when the application uses a light-on-dark palette.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(0xFF191D21));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

SharedTipOfTheDayWidget::SharedTipOfTheDayWidget(const QString& illustrationPath,
                                                 const QString& groupTitle, const QString& tipText,
                                                 Qt::LayoutDirection direction, QWidget* parent)
    : QWidget(parent) {
  setObjectName("shared_tip_of_the_day");
  // Child widgets inherit this direction, so the caller decides how the texts run.
  setLayoutDirection(direction);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Four equal stretches share the height left over: above the illustration, below it, below the
  // texts and below the slogan.
  column->addStretch(1);
  AppSvg::Options picture;
  picture.width = 1000;
  picture.height = 420;
  auto* illustration = AppSvg::asset(illustrationPath, picture);
  illustration->setFixedSize(1000, 420);
  column->addWidget(illustration);
  column->addStretch(1);
  auto* texts = new QVBoxLayout;
  // Side margins of 100 leave 800 of the 1000 pixels for the wrapped text.
  texts->setContentsMargins(100, 0, 100, 0);
  texts->setSpacing(16);
  texts->addWidget(sharedTipText(groupTitle, 48, QFont::Medium, "shared_tip_group"));
  texts->addWidget(sharedTipText(tipText, 36, QFont::Normal, "shared_tip_text"));
  column->addLayout(texts);
  column->addStretch(1);
  column->addWidget(new VelmoraLogoSharedImageWidgetOverWhite, 0, Qt::AlignHCenter);
  column->addSpacing(14);
  column->addWidget(new VelmoraSloganTheAppToQuitWidget, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

// Filling the whole rectangle keeps theme colours and transparency out of the picture.
void SharedTipOfTheDayWidget::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::white); }

#include "moc_shared_tip_of_the_day_widget.cpp"
