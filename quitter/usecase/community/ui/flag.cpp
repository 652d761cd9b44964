/*
 * Paints a disc with a language's code in it. The constructor and setLanguage store the language
 * and request a repaint; paintEvent then derives the colour and the letters from the stored code.
 */
#include "quitter/usecase/community/ui/flag.h"

#include <QPainter>

Flag::Flag(Language language, int size, QWidget* parent) : QWidget(parent), m_size(size) {
  setObjectName("flag");
  setFixedSize(size, size);
  setLanguage(language);
}

void Flag::setLanguage(const Language& language) {
  m_language = language;
  setAccessibleName(language.name);
  update();
}

void Flag::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Each room keeps one hue of its own, dark enough for white letters.
  const int hue = static_cast<int>(qHash(m_language.code) % 360);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromHsl(hue, 150, 95));
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  QFont font = this->font();
  // Two fifths of the size in whole pixels, but at least 7: a size of 40 gives 16, a size of 16
  // would give 6 and gets 7.
  font.setPixelSize(std::max(7, m_size * 2 / 5));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, m_language.code.toUpper());
}

#include "moc_flag.cpp"
