#include "platform/keychain_secure_store.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include "platform/app_paths.h"

KeychainSecureStore::KeychainSecureStore()
    : KeychainSecureStore("Velmora " + AppPaths::home()) {}

KeychainSecureStore::KeychainSecureStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(const QString& key) {
  auto* job = new QKeychain::ReadPasswordJob(m_service);
  job->setKey(key);
  job->setAutoDelete(false);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  std::unique_ptr<QKeychain::ReadPasswordJob> owned(job);
  if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
  if (job->error() != QKeychain::NoError) {
    throw SecureStoreException("secure store read failed: " + job->errorString().toStdString());
  }
  co_return job->textData();
}

QCoro::Task<> KeychainSecureStore::write(const QString& key, const QString& value) {
  auto* job = new QKeychain::WritePasswordJob(m_service);
  job->setKey(key);
  job->setTextData(value);
  job->setAutoDelete(false);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  std::unique_ptr<QKeychain::WritePasswordJob> owned(job);
  if (job->error() != QKeychain::NoError) {
    throw SecureStoreException("secure store write failed: " + job->errorString().toStdString());
  }
}

QCoro::Task<> KeychainSecureStore::remove(const QString& key) {
  auto* job = new QKeychain::DeletePasswordJob(m_service);
  job->setKey(key);
  job->setAutoDelete(false);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  std::unique_ptr<QKeychain::DeletePasswordJob> owned(job);
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
    throw SecureStoreException("secure store delete failed: " + job->errorString().toStdString());
  }
}
