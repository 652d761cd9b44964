#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "testing/community_chat/fake_community.h"
#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"

// The back end's moderation on a FakeBackend: members report messages or members ("users/report");
// moderators work the queue ("admin/reportedMessages", "admin/dismissReportedMessage"), ban and
// unban ("users/ban", "users/banForever", "users/unban"; a banned member's posts get -40), look at a
// member ("admin/messages", "users/suspicius", "admin/moderationHistory") and run the dashboard's
// actions. Everything lives in memory.
class FakeModeration {
 public:
  struct Report {
    qint64 reportId = 0;
    qint64 reportedAtMs = 0;
    std::optional<qint64> messageId;
    QString reportedNick;
    QString reporterNick;
    // Upper-case, as moderation replies write it ("HATE_OR_DISCRIMINATION").
    std::optional<QString> reason;
    std::optional<QString> comment;
    bool dismissed = false;
    qint64 dismissedAtMs = 0;
    QString dismissedBy;
  };

  // The most groups a queue page holds, and events a history page.
  int queuePageSize = 20;
  int historyPageSize = 20;
  // The moderator's translation of a message, by id.
  QHash<qint64, QString> translations;
  // What the moderation found in a message, by id ("" when nothing).
  QHash<qint64, QString> moderationCategories;
  // Other accounts the back end links to a nick.
  QHash<QString, QStringList> clones;
  // What "admin/autogenerateNewPassword" answers next (it becomes the account's password).
  QString nextGeneratedPassword = QStringLiteral("k3y-generated");
  // What "admin/resetfcm" answers.
  QString tokensDeletedReply = QStringLiteral("2 tokens deleted");
  QSet<QString> disabledNicks;
  QList<QPair<QString, QString>> mentionPushes;  // author, target
  int cacheClears = 0;
  int debugPushes = 0;
  // The back end's clock, in milliseconds since the epoch.
  std::function<qint64()> now;

  FakeModeration(FakeBackend& backend, FakeAccounts& accounts, FakeCommunity& community);

  const QList<Report>& reports() const { return m_reports; }

 private:
  using Reply = FakeBackend::Reply;
  using Request = FakeBackend::Request;
  using Session = FakeBackend::Session;

  void addReportRoutes();
  void addQueueRoutes();
  void addBanRoutes();
  void addMemberRoutes();
  void addDashboardRoutes();
  Reply report(const Request& request, Session& session);
  Reply reportedMessages(const Request& request) const;
  Reply ban(const Request& request, Session& session, const QString& kind, bool permanent);
  Reply moderationHistory(const Request& request) const;
  QJsonObject reportJson(const Report& report) const;
  QJsonObject memberJson(const FakeAccounts::Account& account) const;
  const FakeCommunity::Message* message(qint64 id) const;
  FakeAccounts::Account* accountByNick(const QString& nick);
  const FakeAccounts::Account* accountByNick(const QString& nick) const;
  QString callerNick(const Session& session);

  FakeBackend& m_backend;
  FakeAccounts& m_accounts;
  FakeCommunity& m_community;
  QList<Report> m_reports;
  // Bans and unbans as history events ("kind", "occurredAtEpochMillis", "adminNick", ...), by
  // the nick they concern.
  QHash<QString, QList<QJsonObject>> m_banEvents;
  qint64 m_nextReportId = 1;
};
