#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "testing/fake_backend.h"

// The back end's accounts for tests, on a FakeBackend: sign-in by password, Apple, Google and
// Facebook, the sign-ups, the password reminder, sign-out, deletion, the private profile with
// its quit data and name, and the password change.
// Accounts live in memory; every sign-in opens a session of the backend (tokens that rotate on
// refresh), so a sign-up, a sign-in and a refresh behave as on the real back end. Requests that
// carry a digest are refused (-1) unless it is the MD5 of their text with the salt given.
class FakeAccounts {
 public:
  struct Account {
    qint64 id = 0;
    std::optional<QString> nick;
    std::optional<QString> email;
    std::optional<QString> password;
    // The provider's identity token that signs into this account ("apple", "google", "facebook").
    QHash<QString, QString> socialTokens;
    std::optional<QString> avatar;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    // The quit fields as the sign-up sent them ("lastPiti", "pitisDay", "pitisPacket",
    // "pricePacket", "currency"); empty when the account keeps none.
    QHash<QString, QString> quitFields;
    // May moderate the community (the back end's "admin/*", ban and unban requests).
    bool moderator = false;
  };

  // Without a salt, digests are not checked.
  FakeAccounts(FakeBackend& backend, std::optional<QString> digestSalt);

  Account& addAccount(Account account);
  // Null when no account has the id (deleted ones too).
  Account* account(qint64 id);
  Account* accountByEmail(const QString& email);
  QList<Account>& accounts() { return m_accounts; }
  // The session's account, null when it has none.
  Account* accountOf(const FakeBackend::Session& session);

  // The private profile as "users/loadPrivateProfile" and the session replies give it.
  static QJsonObject profileJson(const Account& account);

 private:
  using Reply = FakeBackend::Reply;
  using Request = FakeBackend::Request;

  void addRoutes();
  bool digestMatches(const Request& request, const QString& text) const;
  Reply openSession(const Account& account, const Request& request);
  Reply signInWithToken(const Request& request, const QString& provider, const QString& tokenKey,
                        bool digested);
  Reply signUp(const Request& request, Account account);
  Reply signUpWithToken(const Request& request, const QString& provider, const QString& tokenKey,
                        bool digested);
  Reply deleteAccount(const FakeBackend::Session& session);

  FakeBackend& m_backend;
  std::optional<QString> m_digestSalt;
  QList<Account> m_accounts;
  qint64 m_nextId = 1000;
};
