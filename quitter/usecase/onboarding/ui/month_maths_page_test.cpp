#include "quitter/usecase/onboarding/ui/month_maths_page.h"

#include <gtest/gtest.h>

#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/onboarding_test_support.h"
#include "quitter/usecase/onboarding/ui/stats_item.h"
#include "testing/common/screen_fixture.h"

namespace {

class MonthMathsPageTest : public OnboardingTest {};

TEST_F(MonthMathsPageTest, ShowsTheFirstThirtyDaysWhereverTheQuitDateLies) {
  ScreenFixture f;
  const QDateTime now = clock->now();
  QStringList figures;
  for (int days : {-10, 10}) {
    // 20 a day, packs of 20 at 6.50 euros.
    const Quitter quitter(now.addDays(days), 20, 20, 6.5, QuitterCurrency::fromCurrencyCode("EUR"));
    auto* page = new MonthMathsPage([] {}, [] {}, false, quitter);
    f.screen->layout()->addWidget(page);
    ScreenFixture::settle();
    EXPECT_EQ(page->cigarettesItem()->value(), "600");
    EXPECT_TRUE(page->moneyItem()->value().contains("195"))
        << page->moneyItem()->value().toStdString();
    figures << page->cigarettesItem()->value() + "|" + page->moneyItem()->value();
    delete page;
  }
  EXPECT_EQ(figures[0], figures[1]);
}

TEST_F(MonthMathsPageTest, LabelsItsButtonByWhetherItIsLast) {
  ScreenFixture f;
  int forwards = 0;
  auto* page = new MonthMathsPage([&] { ++forwards; }, [] {}, false,
                                  Quitter(clock->now(), 20, 10, 5, std::nullopt));
  f.screen->layout()->addWidget(page);
  ScreenFixture::settle();
  EXPECT_EQ(page->nextButton()->shownLabel(), "Next");
  page->setIsLast(true);
  EXPECT_EQ(page->nextButton()->shownLabel(), "Finish");
  f.click(page->findChild<QWidget*>("next_button"));
  EXPECT_EQ(forwards, 1);
}

}  // namespace
