#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

// The platform's secure store for secrets (account tokens). Implementations never keep a secret
// in a plain file.
class SecureStore {
 public:
  virtual ~SecureStore() = default;
  virtual QCoro::Task<std::optional<QString>> read(const QString& key) = 0;
  virtual QCoro::Task<> write(const QString& key, const QString& value) = 0;
  virtual QCoro::Task<> remove(const QString& key) = 0;
};

class SecureStoreException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
