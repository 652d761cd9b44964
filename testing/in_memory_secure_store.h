#pragma once

#include <QHash>

#include "platform/secure_store.h"

// SecureStore double for tests: keeps secrets in memory and can be told to fail.
class InMemorySecureStore : public SecureStore {
 public:
  QCoro::Task<std::optional<QString>> read(const QString& key) override;
  QCoro::Task<> write(const QString& key, const QString& value) override;
  QCoro::Task<> remove(const QString& key) override;

  QHash<QString, QString> values;
  bool failNext = false;

 private:
  void maybeFail();
};
