#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <memory>

#include "quitter/usecase/community/api/api_chat_message.h"

class PreferenceStore;

// Every "@nick" seen in the chat ("nick_suggestions"): loaded at start-up, grown with every
// page of messages, never shrunk. One in the registry.
class NickSuggestionDatabase : public std::enable_shared_from_this<NickSuggestionDatabase> {
 public:
  static constexpr const char* kKey = "nick_suggestions";

  explicit NickSuggestionDatabase(std::shared_ptr<PreferenceStore> store);

  QCoro::Task<> init();
  // Appends the authors not known yet (in a background worker), then stores the list. The store
  // lives on until it is done (made by make_shared).
  QCoro::Task<> addNicksForMessages(QList<ApiChatMessage> messages);
  // The known "@nick"s that start with `prefix`, ignoring case, in code-unit order.
  QStringList getSuggestions(const QString& prefix) const;

 private:
  std::shared_ptr<PreferenceStore> m_store;
  QStringList m_nicks;
};
