#include "testing/in_memory_secure_store.h"

void InMemorySecureStore::maybeFail() {
  if (failNext) {
    failNext = false;
    throw SecureStoreException("secure store unavailable");
  }
}

QCoro::Task<std::optional<QString>> InMemorySecureStore::read(const QString& key) {
  maybeFail();
  if (!values.contains(key)) co_return std::nullopt;
  co_return values.value(key);
}

QCoro::Task<> InMemorySecureStore::write(const QString& key, const QString& value) {
  maybeFail();
  values.insert(key, value);
  co_return;
}

QCoro::Task<> InMemorySecureStore::remove(const QString& key) {
  maybeFail();
  values.remove(key);
  co_return;
}
