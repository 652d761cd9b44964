#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>

#include "quitter/push/mention_payload.h"

class PreferenceStore;

// The unread mentions that push messages brought, oldest first: the text preference
// "mention-notifications", a JSON array of texts that each hold one mention's JSON object. Both
// the app and a background worker write it: every read is of the file, and every add is one
// transaction, so adds made at the same moment by either are all kept.
class MentionNotificationDatabase {
 public:
  static constexpr const char* kKey = "mention-notifications";

  explicit MentionNotificationDatabase(std::shared_ptr<PreferenceStore> preferences);

  // The whole list after adding `mention`.
  QCoro::Task<QList<MentionPayload>> addMentionNotification(MentionPayload mention);
  // Empty when the preference is absent; elements that cannot be read are left out.
  QCoro::Task<QList<MentionPayload>> load();
  QCoro::Task<> clean();

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
};
