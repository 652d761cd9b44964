#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The chat's unsent message ("draft_message_pref_key"), put back in its field when the chat
// opens. The community feature registers the one.
class DraftMessageDatabase {
 public:
  virtual ~DraftMessageDatabase() = default;
  virtual std::optional<QString> load() const = 0;
  virtual QCoro::Task<> save(QString text) = 0;
  virtual QCoro::Task<> clear() = 0;
};
