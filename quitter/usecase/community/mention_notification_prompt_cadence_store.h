#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <memory>

class PreferenceStore;

// How often the chat may offer to turn mention notifications on: the first time at once, then
// at least 3, 7 and 20 days after the previous showing, never more than four times. Every
// showing counts.
class MentionNotificationPromptCadenceStore {
 public:
  static constexpr int kMostShowings = 4;

  explicit MentionNotificationPromptCadenceStore(std::shared_ptr<PreferenceStore> preferences);

  bool shouldShow(const QDateTime& now) const;
  QCoro::Task<> recordDismiss(QDateTime now);

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
};
