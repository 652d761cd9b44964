#include "quitter/usecase/onboarding/model/onboarding_page_list.h"

#include <gtest/gtest.h>

#include "quitter/usecase/onboarding/onboarding_test_support.h"

namespace {

using Page = OnboardingPageList::Page;
using Conditions = OnboardingPageList::Conditions;

struct PageListCase {
  const char* name;
  Conditions conditions;
  std::vector<Page> pages;
};

class OnboardingPageListTest : public ::testing::TestWithParam<PageListCase> {};

TEST_P(OnboardingPageListTest, ListsTheFixedPagesThenTheOptionalOnesInOrder) {
  const OnboardingPageList list(GetParam().conditions);
  EXPECT_EQ(list.pages(), GetParam().pages);
  // Only the last page finishes: every other one moves on.
  for (int i = 0; i < list.size(); ++i) EXPECT_EQ(list.isLast(i), i == list.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnboardingPageListTest,
    ::testing::Values(
        // Every switch at its default, the permission not yet given.
        PageListCase{"defaults",
                     {false, true, false, true},
                     fixedOnboardingPagesAnd({Page::monthMaths, Page::notifications})},
        PageListCase{"noMonthMaths",
                     {false, false, false, true},
                     fixedOnboardingPagesAnd({Page::notifications})},
        PageListCase{"allOff", {false, false, false, false}, fixedOnboardingPagesAnd()},
        PageListCase{"signUpAndQuitline",
                     {true, true, true, true},
                     fixedOnboardingPagesAnd({Page::account, Page::monthMaths, Page::quitline,
                                              Page::notifications})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnboardingPageListFollowing, KeepsTheCurrentPageWhenAPageIsInsertedBeforeIt) {
  const OnboardingPageList before({false, true, false, true});
  const OnboardingPageList after({true, true, true, true});
  // On the notification page (index 5) when the account and quitline pages arrive.
  EXPECT_EQ(before.at(5), Page::notifications);
  EXPECT_EQ(after.at(after.indexFollowing(before, 5)), Page::notifications);
  EXPECT_EQ(after.at(after.indexFollowing(before, 4)), Page::monthMaths);
  EXPECT_EQ(after.indexFollowing(before, 2), 2);
}

TEST(OnboardingPageListFollowing, MovesToTheNextPageWhenTheCurrentOneIsRemoved) {
  const OnboardingPageList before({true, true, false, true});
  const OnboardingPageList withoutAccount({false, true, false, true});
  EXPECT_EQ(before.at(4), Page::account);
  EXPECT_EQ(withoutAccount.at(withoutAccount.indexFollowing(before, 4)), Page::monthMaths);
  // The last page gone: the new last page.
  const OnboardingPageList onlyFixed({false, false, false, false});
  const OnboardingPageList withMaths({false, true, false, false});
  EXPECT_EQ(onlyFixed.indexFollowing(withMaths, 4), 3);
  // A page removed before the current one.
  EXPECT_EQ(withoutAccount.at(withoutAccount.indexFollowing(before, 5)), Page::monthMaths);
}

}  // namespace
