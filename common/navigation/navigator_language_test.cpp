#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/navigator.h"
#include "common/navigation/page_recipe.h"
#include "common/scope/app_scope.h"

namespace {

QLabel* titlePage(const QString& name) {
  auto* page = new QLabel;
  page->setObjectName(name);
  return page;
}

class NavigatorLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope.resize(360, 640);
    auto* layout = new QVBoxLayout(&scope);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator = new Navigator;
    layout->addWidget(navigator);
    english = lookupAppLocalizations(Locale{"en", {}, {}});
    german = lookupAppLocalizations(Locale{"de", {}, {}});
    scope.setLocalizations(english.get());
    scope.show();
    QCoreApplication::processEvents();
  }

  // A page that reads its text once, as most screens do, and carries a recipe; each page made
  // counts itself.
  QWidget* followingPage(const QString& name) {
    const auto make = [this, name]() -> QWidget* {
      ++made;
      QLabel* label = titlePage(name);
      label->setText(scope.localizations()->preferences());
      return label;
    };
    QWidget* page = make();
    PageRecipe::attach(page, make);
    return page;
  }

  AppScope scope;
  Navigator* navigator = nullptr;
  std::unique_ptr<AppLocalizations> english;
  std::unique_ptr<AppLocalizations> german;
  int made = 0;
};

TEST_F(NavigatorLanguageTest, PagesWithARecipeAreMadeAnewInTheirPlaceWhenTheLanguageChanges) {
  navigator->push(std::make_unique<Route>(followingPage("below"), RouteSettings{}));
  QPointer<QWidget> plain(titlePage("plain"));
  navigator->push(std::make_unique<Route>(plain, RouteSettings{}));
  auto completion =
      navigator->push(std::make_unique<Route>(followingPage("top"), RouteSettings{"/top", {}}));
  QPointer<QWidget> oldTop = navigator->currentRoute()->page();
  ASSERT_EQ(made, 2);

  scope.setLocalizations(german.get());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(made, 4);
  EXPECT_TRUE(oldTop.isNull()) << "the old page is gone";
  const QList<const Route*> routes = navigator->routes();
  ASSERT_EQ(routes.size(), 3);
  EXPECT_EQ(routes[0]->page()->objectName(), "below");
  EXPECT_EQ(routes[1]->page(), plain.data()) << "a page without a recipe stays";
  EXPECT_EQ(routes[2]->page()->objectName(), "top");
  EXPECT_EQ(routes[2]->settings().name, "/top");
  EXPECT_EQ(static_cast<QLabel*>(routes[2]->page())->text(), german->preferences());
  EXPECT_TRUE(routes[2]->page()->isVisible());
  EXPECT_FALSE(routes[0]->page()->isVisible());
  EXPECT_TRUE(PageRecipe::of(routes[2]->page())) << "the new page can be made again too";

  // The route is the same: popping it completes the push's completion.
  EXPECT_FALSE(RouteCompletion::Awaiter{completion.get()}.await_ready());
  navigator->pop(std::nullopt);
  EXPECT_TRUE(RouteCompletion::Awaiter{completion.get()}.await_ready());
  EXPECT_EQ(navigator->currentRoute()->page(), plain.data());
}

TEST_F(NavigatorLanguageTest, AThemeOrTheSameCatalogueAgainMakesNothing) {
  navigator->push(std::make_unique<Route>(followingPage("page"), RouteSettings{}));
  QWidget* page = navigator->currentRoute()->page();
  scope.setLocalizations(english.get());
  scope.setTextScaleFactor(1.5);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(navigator->currentRoute()->page(), page);
}

}  // namespace
