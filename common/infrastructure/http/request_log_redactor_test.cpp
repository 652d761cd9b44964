#include "common/infrastructure/http/request_log_redactor.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "common/infrastructure/http/transport_exception.h"

namespace {

TEST(RequestLogRedactor, MasksTheValuesOfSecretKeysOnly) {
  const QList<QString> secret{"password", "newPassword", "access_token", "id_token",
                              "registrationId", "jwtId", "code", "CODE", "Code", "refreshToken",
                              "JWT", "oldPASSWORD"};
  const QList<QString> plain{"MD5", "targetNick", "locale", "os", "app", "t", "regionCode",
                             "codes", "zipcode", "registration", "nick"};
  RequestParameters parameters;
  for (const QString& key : secret + plain) parameters.set(key, "value-of-" + key);
  const RequestParameters masked = RequestLogRedactor().params(parameters);

  ASSERT_EQ(masked.entries().size(), parameters.entries().size());
  for (int i = 0; i < parameters.entries().size(); ++i) {
    EXPECT_EQ(masked.entries()[i].first, parameters.entries()[i].first);
  }
  for (const QString& key : secret) EXPECT_EQ(masked.value(key), "***") << key.toStdString();
  for (const QString& key : plain) {
    EXPECT_EQ(masked.value(key), "value-of-" + key) << key.toStdString();
  }
}

TEST(RequestLogRedactor, EmptySecretValueIsStillMasked) {
  EXPECT_EQ(RequestLogRedactor().params({{"password", ""}}).value("password"), "***");
}

TEST(RequestLogRedactor, MasksAddressQueriesAndKeepsTheRest) {
  struct Case {
    QString address;
    QString expected;
  };
  const QList<Case> cases{
      {"https://h.example/velmora-server/session/list",
       "https://h.example/velmora-server/session/list"},
      {"https://h.example:8443/a/b#frag", "https://h.example:8443/a/b#frag"},
      {"https://h.example/a?nick=anna&password=p%26w&os=i#f",
       "https://h.example/a?nick=anna&password=***&os=i#f"},
      {"http://127.0.0.1:1/x?code=123&regionCode=FR", "http://127.0.0.1:1/x?code=***&regionCode=FR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RequestLogRedactor().uri(QUrl(c.address)).toString(QUrl::FullyEncoded), c.expected)
        << c.address.toStdString();
  }
}

TEST(RequestLogRedactor, TransportFailuresAreLoggedWithTheMaskedAddress) {
  const TransportException failure(
      "HostNotFoundError", QUrl("https://h.example/users/login?email=a%40b.c&password=hunter2"));
  EXPECT_EQ(RequestLogRedactor().error(failure),
            "HostNotFoundError, uri=https://h.example/users/login?email=a%40b.c&password=***");
}

TEST(RequestLogRedactor, OtherFailuresKeepTheirOwnText) {
  const std::runtime_error failure("cannot decode ?password=x");
  EXPECT_EQ(RequestLogRedactor().error(failure), "cannot decode ?password=x");
}

}  // namespace
