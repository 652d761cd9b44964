#include "quitter/usecase/onboarding/model/onboarding_page_list.h"

#include <algorithm>

OnboardingPageList::OnboardingPageList(const Conditions& conditions)
    : m_pages{Page::quitDate, Page::cigsByDay, Page::cigsByBox, Page::boxPrice} {
  if (conditions.showSignUp) m_pages.push_back(Page::account);
  if (conditions.showMonthMaths) m_pages.push_back(Page::monthMaths);
  if (conditions.showSsbPage) m_pages.push_back(Page::quitline);
  if (conditions.showNotifications) m_pages.push_back(Page::notifications);
}

std::optional<int> OnboardingPageList::indexOf(Page page) const {
  const auto found = std::find(m_pages.begin(), m_pages.end(), page);
  if (found == m_pages.end()) return std::nullopt;
  return static_cast<int>(found - m_pages.begin());
}

int OnboardingPageList::indexFollowing(const OnboardingPageList& previous, int index) const {
  if (index < 0 || index >= previous.size()) return std::clamp(index, 0, size() - 1);
  const Page current = previous.at(index);
  if (const auto same = indexOf(current)) return *same;
  // Pages keep one order, so the first page after the removed one in that order takes its place.
  const auto next =
      std::find_if(m_pages.begin(), m_pages.end(), [current](Page page) { return page > current; });
  if (next == m_pages.end()) return size() - 1;
  return static_cast<int>(next - m_pages.begin());
}
