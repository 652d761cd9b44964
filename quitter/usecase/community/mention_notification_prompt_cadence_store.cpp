/*
 * Decides from two stored numbers, the count of showings and the time of the last, whether the
 * prompt is due. `shouldShow` only reads them; the caller has to report each showing through
 * `recordDismiss`, or the prompt stays due.
 */
#include "quitter/usecase/community/mention_notification_prompt_cadence_store.h"

#include "platform/preference_store.h"
#include "quitter/usecase/community/api/mention_notification_prompt_cadence.h"

MentionNotificationPromptCadenceStore::MentionNotificationPromptCadenceStore(
    std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

bool MentionNotificationPromptCadenceStore::shouldShow(const QDateTime& now) const {
  // Indexed by the showings so far: after one it waits 3 days, after three 20. Entry 0 is not
  // reached, as a count of zero returns earlier.
  static constexpr int kDaysBefore[kMostShowings] = {0, 3, 7, 20};
  const qint64 count =
      m_preferences->getInt(MentionNotificationPromptCadence::kDismissCountKey).value_or(0);
  if (count >= kMostShowings) return false;
  if (count <= 0) return true;
  const std::optional<qint64> last =
      m_preferences->getInt(MentionNotificationPromptCadence::kLastDismissAtKey);
  if (!last) return false;
  // Integer division keeps whole days only: 2 days and 13 hours are 219600 seconds, which gives 2.
  const qint64 days = QDateTime::fromMSecsSinceEpoch(*last, Qt::UTC).secsTo(now) / 86400;
  return days >= kDaysBefore[count];
}

QCoro::Task<> MentionNotificationPromptCadenceStore::recordDismiss(QDateTime now) {
  const qint64 count =
      m_preferences->getInt(MentionNotificationPromptCadence::kDismissCountKey).value_or(0);
  co_await m_preferences->setInt(MentionNotificationPromptCadence::kDismissCountKey, count + 1);
  co_await m_preferences->setInt(MentionNotificationPromptCadence::kLastDismissAtKey,
                                 now.toMSecsSinceEpoch());
}
