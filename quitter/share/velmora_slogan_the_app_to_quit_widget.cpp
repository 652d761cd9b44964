#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"

VelmoraSloganTheAppToQuitWidget::VelmoraSloganTheAppToQuitWidget(QWidget* parent)
    : LocalizedWidget(parent), m_label(new QLabel) {
  setObjectName("velmora_slogan_the_app_to_quit");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QFont font = m_label->font();
  font.setPixelSize(24);
  font.setWeight(QFont::Normal);
  m_label->setFont(font);
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(0xFFDBDBDB));
  m_label->setPalette(palette);
  m_label->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_label);
  retranslate(appTexts(this));
}

void VelmoraSloganTheAppToQuitWidget::retranslate(const AppLocalizations& texts) {
  m_label->setText(texts.slogan_the_app_to_quit());
}

#include "moc_velmora_slogan_the_app_to_quit_widget.cpp"
