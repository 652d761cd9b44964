#include "common/navigation/page_recipe.h"

#include <QWidget>

PageRecipe::PageRecipe(Make make, QWidget* page) : QObject(page), m_make(std::move(make)) {
  setObjectName(QStringLiteral("page_recipe"));
}

void PageRecipe::attach(QWidget* page, Make make) {
  if (!page || !make) return;
  delete page->findChild<PageRecipe*>(QString(), Qt::FindDirectChildrenOnly);
  new PageRecipe(std::move(make), page);
}

const PageRecipe* PageRecipe::of(const QWidget* page) {
  return page ? page->findChild<PageRecipe*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* PageRecipe::make() const {
  QWidget* page = m_make();
  attach(page, m_make);
  return page;
}

#include "moc_page_recipe.cpp"
