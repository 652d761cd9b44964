#include "common/infrastructure/sessions/api/active_session_api_mapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

QJsonObject session(const QString& jwtId) {
  return QJsonObject{{"jwtId", jwtId},
                     {"creationDate", 1700000000123LL},
                     {"lastUseDate", 1700003600000LL},
                     {"deviceName", "Pixel 8"},
                     {"os", "a"},
                     {"locationCountry", "Spain"},
                     {"locationCity", QJsonValue::Null},
                     {"currentDevice", false}};
}

QString body(const QJsonArray& array) {
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

TEST(ActiveSessionApiMapper, ReadsEverySessionInReplyOrder) {
  QJsonObject current = session("jwt-b");
  current["currentDevice"] = true;
  current["locationRegion"] = "Catalonia";
  current["locationCity"] = "Barcelona";
  const auto sessions = ActiveSessionApiMapper().toDomainList(body({session("jwt-a"), current}));

  ASSERT_EQ(sessions.size(), 2);
  const ActiveSession& first = sessions[0];
  EXPECT_EQ(first.jwtId, "jwt-a");
  EXPECT_EQ(first.creationDate, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20, 123), Qt::UTC));
  EXPECT_EQ(first.lastUseDate.toMSecsSinceEpoch(), 1700003600000LL);
  EXPECT_EQ(first.deviceName, "Pixel 8");
  EXPECT_EQ(first.os, "a");
  EXPECT_EQ(first.locationCountry, "Spain");
  EXPECT_FALSE(first.locationCity);
  EXPECT_FALSE(first.locationRegion);
  EXPECT_FALSE(first.currentDevice);
  EXPECT_EQ(sessions[1].jwtId, "jwt-b");
  EXPECT_EQ(sessions[1].locationCity, "Barcelona");
  EXPECT_EQ(sessions[1].locationRegion, "Catalonia");
  EXPECT_TRUE(sessions[1].currentDevice);
}

TEST(ActiveSessionApiMapper, EmptyArrayIsAnEmptyList) {
  EXPECT_TRUE(ActiveSessionApiMapper().toDomainList("[]").isEmpty());
}

TEST(ActiveSessionApiMapper, AnyMalformedPartFailsTheWholeList) {
  struct Case {
    const char* name;
    std::function<void(QJsonObject&)> spoil;
  };
  const QList<Case> cases{
      {"missing jwtId", [](QJsonObject& o) { o.remove("jwtId"); }},
      {"null deviceName", [](QJsonObject& o) { o["deviceName"] = QJsonValue::Null; }},
      {"date as text", [](QJsonObject& o) { o["creationDate"] = "1700000000123"; }},
      {"fractional date", [](QJsonObject& o) { o["lastUseDate"] = 1.5; }},
      {"numeric os", [](QJsonObject& o) { o["os"] = 1; }},
      {"missing currentDevice", [](QJsonObject& o) { o.remove("currentDevice"); }},
      {"currentDevice as number", [](QJsonObject& o) { o["currentDevice"] = 1; }},
      {"numeric city", [](QJsonObject& o) { o["locationCity"] = 7; }},
  };
  for (const Case& c : cases) {
    QJsonObject spoiled = session("jwt-bad");
    c.spoil(spoiled);
    EXPECT_THROW(ActiveSessionApiMapper().toDomainList(body({session("jwt-ok"), spoiled})),
                 std::runtime_error)
        << c.name;
  }
  for (const QString& reply : {QString("{}"), QString("0"), QString("[1]"), QString("[[]]"),
                               QString("not json"), QString()}) {
    EXPECT_THROW(ActiveSessionApiMapper().toDomainList(reply), std::runtime_error)
        << reply.toStdString();
  }
}

}  // namespace
