#pragma once

#include <QObject>
#include <functional>

class QWidget;

// How a page is made again. A page that reads its texts once, when it is built, is made anew
// when the app's language changes (Navigator); the recipe rides along with the page it made.
class PageRecipe : public QObject {
  Q_OBJECT
 public:
  using Make = std::function<QWidget*()>;

  // `page` carries `make` from now on (a later recipe replaces an earlier one).
  static void attach(QWidget* page, Make make);
  // The recipe `page` carries, or none.
  static const PageRecipe* of(const QWidget* page);

  // A new page, carrying this recipe too.
  QWidget* make() const;

 private:
  PageRecipe(Make make, QWidget* page);

  Make m_make;
};
