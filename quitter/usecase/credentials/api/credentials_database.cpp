/*
 * Keeps the current session in memory and mirrors it to two stores: the plain fields as JSON in
 * the preferences, the tokens in the secure store. Saves and removals change the memory and tell
 * the listeners first, then queue on one mutex for the disk work. A load goes the other way, joins
 * both parts and moves tokens still found in the text. The load state goes forward only, to known,
 * which releases whoever waits for the session.
 */
#include "quitter/usecase/credentials/api/credentials_database.h"

#include <QCoro/QCoroSignal>
#include <QScopeGuard>

#include "common/utils/dart_json.h"
#include "common/utils/dart_json_object_writer.h"
#include "platform/preference_store.h"
#include "platform/secure_store.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/crash_reporting/crashlytics_manager.h"
#include "quitter/usecase/credentials/api/credentials_log.h"
#include "quitter/usecase/credentials/api/json_member_reader.h"

namespace {

// The stored text's fields; the legacy token keys "a" and "r" are only read.
struct StoredCredentialsText {
  Credentials credentials;
  // True when the text has either legacy key, which makes the load rewrite it without them.
  bool holdsTokens;
};

// Throws DartJsonException when the text is not a stored session.
StoredCredentialsText decodeStoredCredentials(const QString& text) {
  // The user id is required; a missing password flag reads as false, and the other fields may be
  // absent.
  const JsonMemberReader json = JsonMemberReader::fromText(text);
  Credentials credentials(json.requiredInt("userId"), json.optionalText("nick"),
                          json.optionalBool("isPasswordKnown").value_or(false),
                          json.optionalText("avatar"), json.optionalText("email"),
                          json.optionalText("a"), json.optionalText("r"));
  return {std::move(credentials), json.contains("a") || json.contains("r")};
}

// An absent field is written as an explicit null, so the text has the same keys for every session.
void addOptionalText(DartJsonObjectWriter& writer, const QString& key,
                     const std::optional<QString>& text) {
  if (text) {
    writer.addString(key, *text);
  } else {
    writer.addNull(key);
  }
}

// The tokens are left out on purpose: this text goes to the preferences, where they must not
// appear.
QString encodeStoredCredentials(const Credentials& credentials) {
  DartJsonObjectWriter writer;
  writer.addInt("userId", credentials.userId());
  addOptionalText(writer, "nick", credentials.nick());
  writer.addBool("isPasswordKnown", credentials.isPasswordKnown());
  addOptionalText(writer, "avatar", credentials.avatar());
  addOptionalText(writer, "email", credentials.email());
  return writer.text();
}

}  // namespace

CredentialsDatabase::CredentialsDatabase(std::shared_ptr<PreferenceStore> preferences,
                                         std::shared_ptr<SecureStore> secureStore, QObject* parent)
    : QObject(parent),
      m_preferences(std::move(preferences)),
      m_secureStore(std::move(secureStore)) {}

QCoro::Task<> CredentialsDatabase::saveCredentials(Credentials credentials) {
  // Runs before the first suspension, so a caller that has not yet awaited the task already sees
  // the new session.
  m_credentials = credentials;
  markSessionKnown();
  emit changed();
  // A write that throws ends the save here, so the reporting below is skipped.
  co_await write(std::move(credentials));
  reportSessionToAnalytics();
}

QCoro::Task<std::optional<Credentials>> CredentialsDatabase::loadCredentials() {
  // Leaves a known state alone: a repeated load must not make later callers wait for a signal that
  // is not sent again.
  if (m_loadState == LoadState::notStarted) m_loadState = LoadState::loading;
  // Runs on each way out, failures included, and after the session in memory has been set. Without
  // it, an early return would leave waiters suspended for good.
  const auto known = qScopeGuard([this] { markSessionKnown(); });
  const std::optional<QString> text = m_preferences->getString(kPreferenceKey);
  if (!text) {
    m_credentials.reset();
    co_return std::nullopt;
  }
  std::optional<StoredCredentialsText> stored;
  try {
    stored = decodeStoredCredentials(*text);
  } catch (const DartJsonException& e) {
    qCInfo(lcCredentials) << "The stored session cannot be read:" << e.what();
    m_credentials.reset();
    co_return std::nullopt;
  }
  std::optional<QString> secureAccess;
  std::optional<QString> secureRefresh;
  try {
    secureAccess = co_await m_secureStore->read(kAccessTokenEntry);
    secureRefresh = co_await m_secureStore->read(kRefreshTokenEntry);
  } catch (const SecureStoreException& e) {
    // Signed out for this run, the stored session kept for the next: better than a session without
    // its tokens, which the first refused request would delete.
    qCWarning(lcCredentials) << "The secure store cannot give the session's tokens:" << e.what();
    m_credentials.reset();
    co_return std::nullopt;
  }
  const Credentials& legacy = stored->credentials;
  // The secure store wins token by token, and the text fills the gaps. After a move that stored
  // the tokens but not the new text, both places hold them and the secure copies are used.
  Credentials credentials =
      legacy.updateTokens(secureAccess ? secureAccess : legacy.accessToken(),
                          secureRefresh ? secureRefresh : legacy.refreshToken());
  m_credentials = credentials;
  if (stored->holdsTokens) {
    // A failed move does not fail the load: the session is already in memory and is returned with
    // its tokens. If the secure store refuses one, the text has not been rewritten, so the next
    // load can try again.
    try {
      co_await write(credentials);
      // Not even the bytes of the old text may stay behind in the preferences' files.
      if (!co_await m_preferences->eraseReplacedValues()) {
        qCWarning(lcCredentials) << "The old copy of the session's tokens could not be erased";
      }
    } catch (const std::exception& e) {
      qCWarning(lcCredentials) << "The session's tokens could not move to the secure store:"
                               << e.what();
    }
  }
  co_return credentials;
}

// The state is checked before waiting because the signal is sent once; a wait begun after it would
// not end.
QCoro::Task<> CredentialsDatabase::waitUntilLoaded() {
  switch (m_loadState) {
    case LoadState::known:
      co_return;
    case LoadState::loading:
      co_await qCoro(this, &CredentialsDatabase::sessionKnown);
      co_return;
    case LoadState::notStarted:
      co_await loadCredentials();
      co_return;
  }
}

void CredentialsDatabase::markSessionKnown() {
  if (m_loadState == LoadState::known) return;
  // Set before the signal, so that a waiter resumed by it finds the state already known.
  m_loadState = LoadState::known;
  emit sessionKnown();
}

QCoro::Task<> CredentialsDatabase::removeCredentials() {
  m_credentials.reset();
  markSessionKnown();
  emit changed();
  QStringList failures;
  {
    // Waits for a save still writing; otherwise that save could put the session back after the
    // removal.
    auto guard = co_await m_writing.scoped();
    // The text goes first: without it a load returns signed out before it reads any token, even if
    // an entry below cannot be removed.
    if (!co_await m_preferences->remove(kPreferenceKey)) failures << "the stored session";
    for (const char* entry : {kAccessTokenEntry, kRefreshTokenEntry}) {
      // Caught for each entry, so that a failure on the access token does not keep the refresh
      // token from being tried.
      try {
        co_await m_secureStore->remove(entry);
      } catch (const SecureStoreException& e) {
        qCWarning(lcCredentials) << "A token could not be removed from the secure store:"
                                 << e.what();
        failures << QString::fromLatin1(entry);
      }
    }
  }
  // Comes before the throw, so the sign-out is reported even when something could not be removed.
  reportSessionToAnalytics();
  if (!failures.isEmpty()) {
    throw CredentialsWriteException("could not remove " + failures.join(", ").toStdString());
  }
}

QCoro::Task<> CredentialsDatabase::saveTokensPair(QString accessToken, QString refreshToken) {
  // The result is a new object, so no reference into the current session is held while the save
  // replaces it. With nobody signed in, the exception leaves before anything changes.
  Credentials updated = signedIn().updateTokens(std::move(accessToken), std::move(refreshToken));
  co_await saveCredentials(std::move(updated));
}

QCoro::Task<> CredentialsDatabase::saveNick(QString nick) {
  Credentials updated = signedIn().updateNick(std::move(nick));
  co_await saveCredentials(std::move(updated));
}

std::optional<QString> CredentialsDatabase::accessToken() const {
  return m_credentials ? m_credentials->accessToken() : std::nullopt;
}

std::optional<QString> CredentialsDatabase::refreshToken() const {
  return m_credentials ? m_credentials->refreshToken() : std::nullopt;
}

std::optional<QString> CredentialsDatabase::userId() const {
  if (!m_credentials) return std::nullopt;
  return QString::number(m_credentials->userId());
}

// The reference points into the current session and is good only until that changes; callers must
// not hold it across a suspension.
const Credentials& CredentialsDatabase::signedIn() const {
  if (!m_credentials) throw CredentialsMissingException();
  return *m_credentials;
}

// Takes its own copy, because it may wait for the mutex long after the caller's value has changed.
// Tokens go before the text: if one is refused, the exception leaves the stored text as it was.
QCoro::Task<> CredentialsDatabase::write(Credentials credentials) {
  auto guard = co_await m_writing.scoped();
  co_await writeTokens(credentials);
  if (!co_await m_preferences->setString(kPreferenceKey, encodeStoredCredentials(credentials))) {
    throw CredentialsWriteException("the session could not be stored");
  }
}

// The reference stays valid because write() holds the object in its own frame while it awaits
// this.
QCoro::Task<> CredentialsDatabase::writeTokens(const Credentials& credentials) {
  const std::pair<const char*, std::optional<QString>> entries[] = {
      {kAccessTokenEntry, credentials.accessToken()},
      {kRefreshTokenEntry, credentials.refreshToken()}};
  for (const auto& [entry, token] : entries) {
    if (token) {
      co_await m_secureStore->write(entry, *token);
    } else {
      // An absent token must clear its entry, or the next load would give this session the token
      // of the one before.
      co_await m_secureStore->remove(entry);
    }
  }
}

// Called at the end of saves and removals; a load does not come through here.
void CredentialsDatabase::reportSessionToAnalytics() const {
  CrashlyticsManager().updateUserIdentifier();
  AmplitudeManager().updateUserProperties();
}

#include "moc_credentials_database.cpp"
