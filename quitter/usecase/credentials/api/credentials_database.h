#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

#include "common/infrastructure/http/session_provider.h"
#include "platform/async_mutex.h"
#include "quitter/usecase/credentials/api/credentials.h"

class PreferenceStore;
class SecureStore;

// The signed-in session, one at most: in memory for the whole process, on disk across runs. The
// non-secret fields are one JSON text under the preference "credentials"; the two tokens live only
// in the secure store. Registered under its own type and as SessionProvider (the same object);
// `changed()` tells every listener of a sign-in, a sign-out and every saved change.
class CredentialsDatabase : public QObject, public SessionProvider {
  Q_OBJECT
 public:
  static constexpr const char* kPreferenceKey = "credentials";
  // The secure store's entries of the two tokens.
  static constexpr const char* kAccessTokenEntry = "credentials.accessToken";
  static constexpr const char* kRefreshTokenEntry = "credentials.refreshToken";

  CredentialsDatabase(std::shared_ptr<PreferenceStore> preferences,
                      std::shared_ptr<SecureStore> secureStore, QObject* parent = nullptr);

  // The current session; read synchronously, set before any write of an operation below.
  const std::optional<Credentials>& credentials() const { return m_credentials; }

  // Sets the current session and tells the listeners at once, then writes it; completes when
  // written. A failed write reaches the caller (the session has changed all the same). Writes land
  // in call order.
  QCoro::Task<> saveCredentials(Credentials credentials);
  // Reads the stored session into the current slot without telling the listeners. A damaged text,
  // or tokens the secure store cannot give, leave the app signed out and the stored session as it
  // is. Tokens that an earlier version kept in the text move to the secure store, and no copy of
  // them is left in the preferences' files.
  QCoro::Task<std::optional<Credentials>> loadCredentials();
  // Waits for the load under way, or loads; at once after a load, a save or a removal.
  QCoro::Task<> waitUntilLoaded() override;
  // Forgets the session, tells the listeners, removes what was stored. A secure entry that could
  // not be removed is reported by an exception once everything else is done.
  QCoro::Task<> removeCredentials() override;
  // Both need a signed-in session (CredentialsMissingException otherwise, nothing stored).
  QCoro::Task<> saveTokensPair(QString accessToken, QString refreshToken) override;
  QCoro::Task<> saveNick(QString nick);

  std::optional<QString> accessToken() const override;
  std::optional<QString> refreshToken() const override;
  std::optional<QString> userId() const override;

 signals:
  void changed();
  // The session in memory is the stored one or a newer one.
  void sessionKnown();

 private:
  enum class LoadState { notStarted, loading, known };
  void markSessionKnown();

  QCoro::Task<> write(Credentials credentials);
  QCoro::Task<> writeTokens(const Credentials& credentials);
  void reportSessionToAnalytics() const;
  const Credentials& signedIn() const;

  std::shared_ptr<PreferenceStore> m_preferences;
  std::shared_ptr<SecureStore> m_secureStore;
  std::optional<Credentials> m_credentials;
  LoadState m_loadState = LoadState::notStarted;
  // Keeps saves and removals in call order on disk.
  AsyncMutex m_writing;
};

// A change of the session asked for while nobody is signed in.
class CredentialsMissingException : public std::logic_error {
 public:
  CredentialsMissingException() : std::logic_error("no account is signed in") {}
};

// The store could not keep the session.
class CredentialsWriteException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
