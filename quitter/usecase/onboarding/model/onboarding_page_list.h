#pragma once

#include <optional>
#include <vector>

// The pages of the questionnaire in the order they are shown: the four fixed ones, then the
// optional ones whose conditions hold. Rebuilt on every change of a condition.
class OnboardingPageList {
 public:
  enum class Page {
    quitDate,
    cigsByDay,
    cigsByBox,
    boxPrice,
    account,
    monthMaths,
    // The quitline form, or its success page once the request was sent: one place in the list.
    quitline,
    notifications,
  };

  struct Conditions {
    bool showSignUp = false;
    bool showMonthMaths = false;
    bool showSsbPage = false;
    bool showNotifications = false;
  };

  explicit OnboardingPageList(const Conditions& conditions);

  const std::vector<Page>& pages() const { return m_pages; }
  int size() const { return static_cast<int>(m_pages.size()); }
  Page at(int index) const { return m_pages.at(index); }
  std::optional<int> indexOf(Page page) const;
  // No page follows it.
  bool isLast(int index) const { return index == size() - 1; }

  // Where the user stands in this list when they stood at `index` of `previous`: on the same
  // page, wherever it now sits. A page taken away leaves them on the page that now follows the
  // pages before it (the last one when none does).
  int indexFollowing(const OnboardingPageList& previous, int index) const;

 private:
  std::vector<Page> m_pages;
};
