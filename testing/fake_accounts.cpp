#include "testing/fake_accounts.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QStringList>

namespace {

const QStringList kFakeAccountQuitFields{"lastPiti", "pitisDay", "pitisPacket", "pricePacket",
                                         "currency"};

FakeBackend::Reply resultCode(int code) {
  return FakeBackend::Reply{200, QByteArray::number(code), {}};
}

FakeBackend::Reply jsonReply(const QJsonObject& json) {
  return FakeBackend::Reply{200,
                            QJsonDocument(json).toJson(QJsonDocument::Compact),
                            {{"Content-Type", "application/json"}}};
}

QJsonValue optionalJsonText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

}  // namespace

FakeAccounts::FakeAccounts(FakeBackend& backend, std::optional<QString> digestSalt)
    : m_backend(backend), m_digestSalt(std::move(digestSalt)) {
  m_backend.isModerator = [this](const FakeBackend::Session& session) {
    const Account* caller = accountOf(session);
    return caller && caller->moderator;
  };
  addRoutes();
}

FakeAccounts::Account& FakeAccounts::addAccount(Account account) {
  if (account.id == 0) account.id = m_nextId++;
  m_accounts << account;
  return m_accounts.last();
}

FakeAccounts::Account* FakeAccounts::account(qint64 id) {
  for (Account& account : m_accounts) {
    if (account.id == id) return &account;
  }
  return nullptr;
}

FakeAccounts::Account* FakeAccounts::accountByEmail(const QString& email) {
  for (Account& account : m_accounts) {
    if (account.email && account.email->compare(email, Qt::CaseInsensitive) == 0) return &account;
  }
  return nullptr;
}

FakeAccounts::Account* FakeAccounts::accountOf(const FakeBackend::Session& session) {
  return account(session.userId);
}

QJsonObject FakeAccounts::profileJson(const Account& account) {
  QJsonObject json{{"email", account.email.value_or(QString())},
                   {"id", account.id},
                   {"nick", optionalJsonText(account.nick)},
                   {"firstName", optionalJsonText(account.firstName)},
                   {"lastName", optionalJsonText(account.lastName)},
                   {"avatar", optionalJsonText(account.avatar)},
                   {"location", QJsonValue::Null},
                   {"bio", QJsonValue::Null},
                   {"messagesCount", 0},
                   {"activated", true},
                   {"visibility", "public"},
                   {"dateLastCigarrete", QJsonValue::Null},
                   {"currency", QJsonValue::Null}};
  const QHash<QString, QString>& quit = account.quitFields;
  if (!quit.isEmpty()) {
    json.insert("dateLastCigarrete", quit.value("lastPiti").toLongLong());
    json.insert("cigarretesDay", quit.value("pitisDay").toLongLong());
    json.insert("cigarretesPacket", quit.value("pitisPacket").toLongLong());
    json.insert("pricePacket", quit.value("pricePacket").toDouble());
    json.insert("currency", quit.value("currency"));
  }
  return json;
}

bool FakeAccounts::digestMatches(const Request& request, const QString& text) const {
  if (!m_digestSalt) return true;
  const QByteArray expected =
      QCryptographicHash::hash((text + *m_digestSalt).toUtf8(), QCryptographicHash::Md5).toHex();
  return request.formValue("MD5") == QString::fromLatin1(expected);
}

FakeAccounts::Reply FakeAccounts::openSession(const Account& account, const Request& request) {
  const FakeBackend::Session created = m_backend.addSession(
      request.formValue("deviceName").value_or("unknown"), request.formValue("os").value_or("i"));
  m_backend.sessionByAccessToken(created.accessToken)->userId = account.id;
  return jsonReply(QJsonObject{{"profile", profileJson(account)},
                               {"tokens", QJsonObject{{"accessToken", created.accessToken},
                                                      {"refreshToken", created.refreshToken}}}});
}

FakeAccounts::Reply FakeAccounts::signInWithToken(const Request& request, const QString& provider,
                                                  const QString& tokenKey, bool digested) {
  const QString token = request.formValue(tokenKey).value_or(QString());
  if (token.isEmpty()) return resultCode(-5);
  if (digested && !digestMatches(request, token)) return resultCode(-1);
  for (const Account& account : m_accounts) {
    if (account.socialTokens.value(provider) == token) return openSession(account, request);
  }
  return resultCode(-12);
}

FakeAccounts::Reply FakeAccounts::signUp(const Request& request, Account account) {
  for (const QString& key : kFakeAccountQuitFields) {
    if (const auto value = request.formValue(key)) account.quitFields.insert(key, *value);
  }
  return openSession(addAccount(std::move(account)), request);
}

FakeAccounts::Reply FakeAccounts::signUpWithToken(const Request& request, const QString& provider,
                                                  const QString& tokenKey, bool digested) {
  const QString token = request.formValue(tokenKey).value_or(QString());
  if (token.isEmpty()) return resultCode(-5);
  if (digested && !digestMatches(request, token)) return resultCode(-1);
  for (const Account& account : m_accounts) {
    if (account.socialTokens.value(provider) == token) return resultCode(-28);
  }
  Account account;
  account.socialTokens.insert(provider, token);
  account.firstName = request.formValue("givenName");
  account.lastName = request.formValue("familyName");
  return signUp(request, std::move(account));
}

FakeAccounts::Reply FakeAccounts::deleteAccount(const FakeBackend::Session& session) {
  const qint64 userId = session.userId;
  m_accounts.removeIf([userId](const Account& account) { return account.id == userId; });
  m_backend.sessions().removeIf(
      [userId](const FakeBackend::Session& each) { return each.userId == userId; });
  return Reply{200, "deleted", {}};
}

void FakeAccounts::addRoutes() {
  using Access = FakeBackend::Access;
  m_backend.addRoute("users/loginV3", "POST", Access::anyone, [this](const Request& request, auto) {
    const QString nickOrEmail = request.formValue("nick").value_or(QString());
    for (const Account& account : m_accounts) {
      const bool named =
          account.nick == nickOrEmail ||
          (account.email && account.email->compare(nickOrEmail, Qt::CaseInsensitive) == 0);
      if (!named) continue;
      if (!account.password || account.password != request.formValue("password")) {
        return resultCode(-10);
      }
      return openSession(account, request);
    }
    return resultCode(-22);
  });
  m_backend.addRoute("users/loginAppleV2", "POST", Access::anyone, [this](const Request& r, auto) {
    return signInWithToken(r, "apple", "jwt", false);
  });
  m_backend.addRoute("users/loginGoogleV2", "POST", Access::anyone, [this](const Request& r, auto) {
    return signInWithToken(r, "google", "id_token", true);
  });
  m_backend.addRoute("users/loginFacebookV2", "POST", Access::anyone,
                     [this](const Request& r, auto) {
                       return signInWithToken(r, "facebook", "access_token", true);
                     });
  m_backend.addRoute(
      "users/createV3", "POST", Access::anyone, [this](const Request& request, auto) {
        const QString email = request.formValue("email").value_or(QString());
        const QString password = request.formValue("password").value_or(QString());
        if (email.isEmpty() || password.isEmpty()) return resultCode(-5);
        if (!digestMatches(request, email + password + request.formValue("locale").value_or(""))) {
          return resultCode(-1);
        }
        if (accountByEmail(email)) return resultCode(-28);
        Account account;
        account.email = email;
        account.password = password;
        return signUp(request, std::move(account));
      });
  m_backend.addRoute("users/createAppleV2", "POST", Access::anyone, [this](const Request& r, auto) {
    return signUpWithToken(r, "apple", "jwt", false);
  });
  m_backend.addRoute(
      "users/createGoogleV2", "POST", Access::anyone,
      [this](const Request& r, auto) { return signUpWithToken(r, "google", "id_token", true); });
  m_backend.addRoute("users/createFacebookV2", "POST", Access::anyone,
                     [this](const Request& r, auto) {
                       return signUpWithToken(r, "facebook", "access_token", true);
                     });
  m_backend.addRoute("users/recover", "POST", Access::anyone, [this](const Request& request, auto) {
    const QString email = request.formValue("email").value_or(QString());
    if (!digestMatches(request, email + request.formValue("locale").value_or(""))) {
      return resultCode(-1);
    }
    return Reply{200, "sent", {}};
  });
  m_backend.addRoute("session/logOut", "POST", Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const QString jwtId = session->jwtId;
                       m_backend.sessions().removeIf(
                           [&](const FakeBackend::Session& each) { return each.jwtId == jwtId; });
                       return Reply{200, "OK", {}};
                     });
  m_backend.addRoute("users/checkPasswordRequiredToDisable", "POST", Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       if (owner->password) return Reply{200, " \n", {}};
                       return deleteAccount(*session);
                     });
  m_backend.addRoute("users/disable", "POST", Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       const Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       if (owner->password != request.formValue("password")) return resultCode(-10);
                       return deleteAccount(*session);
                     });
  // The online backup of the quit data replaces what the account keeps.
  m_backend.addRoute("users/saveProfileQuitData", "POST", Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       owner->quitFields.clear();
                       for (const QString& key : kFakeAccountQuitFields) {
                         if (const auto value = request.formValue(key)) {
                           owner->quitFields.insert(key, *value);
                         }
                       }
                       return Reply{200, "OK", {}};
                     });
  // The private name, as the account details save it.
  m_backend.addRoute("users/saveName", "POST", Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       owner->firstName = request.formValue("firstName");
                       owner->lastName = request.formValue("lastName");
                       return Reply{200, "OK", {}};
                     });
  m_backend.addRoute("users/changePassword", "POST", Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       owner->password = request.formValue("newPassword");
                       return Reply{200, "OK", {}};
                     });
  m_backend.addRoute("users/loadPrivateProfile", "GET", Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const Account* owner = accountOf(*session);
                       if (!owner) return resultCode(-12);
                       return jsonReply(profileJson(*owner));
                     });
}
