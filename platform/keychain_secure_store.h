#pragma once

#include "platform/secure_store.h"

// SecureStore on the desktop's Secret Service (through QtKeychain). Entries are kept per app
// home, so two instances with different homes never see each other's secrets.
class KeychainSecureStore : public SecureStore {
 public:
  KeychainSecureStore();
  explicit KeychainSecureStore(QString service);

  QCoro::Task<std::optional<QString>> read(const QString& key) override;
  QCoro::Task<> write(const QString& key, const QString& value) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  QString m_service;
};
