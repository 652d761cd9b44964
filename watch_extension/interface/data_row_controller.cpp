/*
 * Builds and paints one table row: an icon beside two stacked texts on a rounded dark platter. The
 * constructor creates the labels and the layout once, and configure() then only exchanges texts
 * and icon, so a row can be refilled any number of times. The side on which the texts start is
 * worked out at construction and again whenever the layout direction changes.
 */
#include "watch_extension/interface/data_row_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

#include "widget_extension/core/coin_image.h"
#include "widget_extension/extension/widget_images.h"

QString DataRowController::rawValue(Image image) {
  switch (image) {
    case Image::time:
      return QStringLiteral("time");
    case Image::money:
      return QStringLiteral("money");
    case Image::flame:
      return QStringLiteral("flame");
    case Image::calendar:
      return QStringLiteral("calendar");
  }
  return {};
}

std::optional<DataRowController::Image> DataRowController::imageFromRawValue(
    const QString& rawValue) {
  // Compares against rawValue(), so the names are written in one place only. The match is
  // case-sensitive, and an image missing from this list would not be found by its name.
  for (const Image image : {Image::time, Image::money, Image::flame, Image::calendar}) {
    if (DataRowController::rawValue(image) == rawValue) return image;
  }
  return std::nullopt;
}

DataRowController::DataRowController(double screenScale, QWidget* parent)
    : QWidget(parent),
      m_screenScale(screenScale),
      m_topLabel(new QLabel),
      m_bottomLabel(new QLabel),
      m_iconImage(new QLabel) {
  m_topLabel->setObjectName("topLabel");
  m_bottomLabel->setObjectName("bottomLabel");
  m_iconImage->setObjectName("iconImage");
  QFont figure = font();
  figure.setPixelSize(20);
  figure.setWeight(QFont::DemiBold);
  m_topLabel->setFont(figure);
  QFont label = font();
  label.setPixelSize(12);
  m_bottomLabel->setFont(label);
  m_bottomLabel->setWordWrap(true);
  m_topLabel->setStyleSheet("color: white;");
  m_bottomLabel->setStyleSheet("color: #a5a5ab;");
  m_iconImage->setFixedSize(static_cast<int>(kIconSize), static_cast<int>(kIconSize));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(m_topLabel);
  texts->addWidget(m_bottomLabel);
  // Installing the layout on the row makes the row the parent of the three labels, which were
  // created without one, so they are deleted with it.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 6, 8, 6);
  row->setSpacing(10);
  row->addWidget(m_iconImage, 0, Qt::AlignVCenter);
  row->addLayout(texts, 1);
  alignTexts();
}

void DataRowController::alignTexts() {
  // AlignAbsolute stops Qt from mirroring the flag a second time in a right-to-left row. The
  // horizontal layout already puts the icon on the right there, so the texts have to be aligned
  // right.
  const Qt::Alignment start =
      Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
  m_topLabel->setAlignment(start | Qt::AlignVCenter);
  m_bottomLabel->setAlignment(start | Qt::AlignVCenter);
}

void DataRowController::changeEvent(QEvent* event) {
  // A row can get its direction after construction, for instance from the parent it is placed in.
  if (event->type() == QEvent::LayoutDirectionChange) alignTexts();
  QWidget::changeEvent(event);
}

void DataRowController::configure(const Model& model) {
  m_topLabel->setText(model.topText);
  m_bottomLabel->setText(model.bottomText);
  // A coin that cannot be drawn falls through to the named image below, so the row still gets an
  // icon.
  if (model.currencySymbol) {
    if (const auto coin =
            QuitFigures::CoinImage::coinImage(*model.currencySymbol, kIconSize, m_screenScale)) {
      m_iconImage->setPixmap(QPixmap::fromImage(*coin));
      return;
    }
  }
  m_iconImage->setPixmap(
      QPixmap::fromImage(WidgetImages::named(rawValue(model.imageName), kIconSize, m_screenScale)));
}

void DataRowController::paintEvent(QPaintEvent*) {
  // Qt paints child widgets after their parent, so the platter lies behind the icon and the texts.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath platter;
  platter.addRoundedRect(QRectF(rect()), 10, 10);
  painter.fillPath(platter, QColor(0x22, 0x22, 0x24));
}

#include "moc_data_row_controller.cpp"
