#include "common/widget/layout/app_hero.h"

#include <QVBoxLayout>

AppHero::AppHero(QString tag, QWidget* child, bool disabled, QWidget* parent)
    : QWidget(parent), m_tag(std::move(tag)), m_disabled(disabled) {
  setObjectName("app_hero");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
}

#include "moc_app_hero.cpp"
