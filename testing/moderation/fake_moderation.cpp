#include "testing/moderation/fake_moderation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <algorithm>

namespace {

using Reply = FakeBackend::Reply;

Reply moderationText(const QString& text) { return Reply{200, text.toUtf8(), {}}; }

Reply moderationJson(const QJsonDocument& document) {
  return Reply{200, document.toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

// "hateOrDiscrimination" → "HATE_OR_DISCRIMINATION".
QString moderationReason(const QString& requestForm) {
  QString upper;
  for (const QChar c : requestForm) {
    if (c.isUpper() && !upper.isEmpty()) upper += '_';
    upper += c.toUpper();
  }
  return upper;
}

constexpr qint64 kTemporaryBanMs = 30LL * 24 * 3600 * 1000;

}  // namespace

FakeModeration::FakeModeration(FakeBackend& backend, FakeAccounts& accounts,
                               FakeCommunity& community)
    : now([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_backend(backend),
      m_accounts(accounts),
      m_community(community) {
  addReportRoutes();
  addQueueRoutes();
  addBanRoutes();
  addMemberRoutes();
  addDashboardRoutes();
}

const FakeCommunity::Message* FakeModeration::message(qint64 id) const {
  for (const FakeCommunity::Message& message : m_community.messages()) {
    if (message.id == id) return &message;
  }
  return nullptr;
}

FakeAccounts::Account* FakeModeration::accountByNick(const QString& nick) {
  for (FakeAccounts::Account& account : m_accounts.accounts()) {
    if (account.nick && account.nick->compare(nick, Qt::CaseInsensitive) == 0) return &account;
  }
  return nullptr;
}

const FakeAccounts::Account* FakeModeration::accountByNick(const QString& nick) const {
  return const_cast<FakeModeration*>(this)->accountByNick(nick);
}

QString FakeModeration::callerNick(const Session& session) {
  const FakeAccounts::Account* caller = m_accounts.accountOf(session);
  return caller && caller->nick ? *caller->nick : QString();
}

void FakeModeration::addReportRoutes() {
  m_backend.addRoute("users/report", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session* session) {
                       return report(request, *session);
                     });
}

FakeModeration::Reply FakeModeration::report(const Request& request, Session& session) {
  const std::optional<QString> nick = request.queryValue("nickToBan");
  if (!nick || !accountByNick(*nick)) return Reply{404, {}, {}};
  Report report;
  report.reportId = m_nextReportId++;
  report.reportedAtMs = now();
  report.reportedNick = *accountByNick(*nick)->nick;
  report.reporterNick = callerNick(session);
  if (const auto id = request.queryValue("messageId")) report.messageId = id->toLongLong();
  if (const auto reason = request.queryValue("reason")) report.reason = moderationReason(*reason);
  report.comment = request.queryValue("comment");
  m_reports << report;
  return moderationText("OK");
}

QJsonObject FakeModeration::reportJson(const Report& report) const {
  QJsonObject json{{"reportId", report.reportId},
                   {"reportedAtEpochMillis", report.reportedAtMs},
                   {"messageId", report.messageId.value_or(0)},
                   {"reportedNick", report.reportedNick},
                   {"reportedUserBanned",
                    m_community.bannedNicks.contains(report.reportedNick.toLower())},
                   {"reporterNick", report.reporterNick},
                   {"reason", report.reason.value_or("NONE")}};
  if (const FakeCommunity::Message* reported = message(report.messageId.value_or(0))) {
    json["messageText"] = reported->text;
    json["messageLocale"] = reported->room;
  }
  if (const auto* author = accountByNick(report.reportedNick); author && author->avatar) {
    json["reportedAvatar"] = *author->avatar;
  }
  if (const auto* reporter = accountByNick(report.reporterNick); reporter && reporter->avatar) {
    json["reporterAvatar"] = *reporter->avatar;
  }
  if (report.comment) json["comment"] = *report.comment;
  return json;
}

void FakeModeration::addQueueRoutes() {
  m_backend.addRoute("admin/reportedMessages", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) { return reportedMessages(request); });
  m_backend.addRoute(
      "admin/dismissReportedMessage", "POST", FakeBackend::Access::signedIn,
      [this](const Request& request, Session* session) {
        const qint64 id = request.formValue("messageId").value_or("0").toLongLong();
        bool found = false;
        for (Report& report : m_reports) {
          if (report.messageId != id || report.dismissed) continue;
          report.dismissed = true;
          report.dismissedAtMs = now();
          report.dismissedBy = callerNick(*session);
          found = true;
        }
        // A blank reply: the client's "Wrong api response".
        return moderationText(found ? "OK" : " ");
      });
}

FakeModeration::Reply FakeModeration::reportedMessages(const Request& request) const {
  const std::optional<QString> author = request.queryValue("reportedNick");
  const std::optional<QString> reporter = request.queryValue("reporterNick");
  const std::optional<QString> banned = request.queryValue("banned");
  const std::optional<QString> before = request.queryValue("beforeReportId");
  const bool history = author || reporter;
  // The reported messages, each with its reports, newest report first.
  QMap<qint64, QList<Report>> byMessage;
  for (const Report& report : m_reports) {
    if (!report.messageId || (!history && report.dismissed)) continue;
    byMessage[*report.messageId].prepend(report);
  }
  QList<QList<Report>> groups;
  for (const QList<Report>& group : byMessage) {
    const Report& first = group.first();
    const bool authorBanned = m_community.bannedNicks.contains(first.reportedNick.toLower());
    if (banned && (*banned == "true") != authorBanned) continue;
    if (author && first.reportedNick.compare(*author, Qt::CaseInsensitive) != 0) continue;
    if (reporter && std::none_of(group.begin(), group.end(), [&](const Report& r) {
          return r.reporterNick.compare(*reporter, Qt::CaseInsensitive) == 0;
        })) {
      continue;
    }
    if (before && first.reportId >= before->toLongLong()) continue;
    groups << group;
  }
  std::sort(groups.begin(), groups.end(), [](const QList<Report>& a, const QList<Report>& b) {
    return a.first().reportId > b.first().reportId;
  });
  const auto reportedMessagesOf = [this](const QString& nick, bool asReporter) {
    QSet<qint64> ids;
    for (const Report& report : m_reports) {
      const QString& who = asReporter ? report.reporterNick : report.reportedNick;
      if (report.messageId && who == nick) ids.insert(*report.messageId);
    }
    return ids.size();
  };
  QJsonArray messages;
  for (const QList<Report>& group : groups.mid(0, queuePageSize)) {
    QJsonArray reports;
    QJsonObject reporterCounts;
    for (const Report& report : group) {
      reports.append(reportJson(report));
      reporterCounts[report.reporterNick] = reportedMessagesOf(report.reporterNick, true);
    }
    QJsonObject json{{"reports", reports},
                     {"authorReportedMessageCount",
                      reportedMessagesOf(group.first().reportedNick, false)},
                     {"reporterReportedMessageCounts", reporterCounts}};
    const qint64 id = *group.first().messageId;
    if (translations.contains(id)) json["translatedText"] = translations.value(id);
    if (const FakeCommunity::Message* reported = message(id)) {
      json["detectedLanguage"] = reported->room;
    }
    messages.append(json);
  }
  QJsonObject page{{"messages", messages}, {"totalMessageCount", groups.size()}};
  if (groups.size() > queuePageSize) {
    page["nextBeforeReportId"] = groups[queuePageSize - 1].first().reportId;
  }
  return moderationJson(QJsonDocument(page));
}

void FakeModeration::addBanRoutes() {
  m_backend.addRoute("users/ban", "POST", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session* session) {
                       return ban(request, *session, "BAN", false);
                     });
  m_backend.addRoute("users/banForever", "POST", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session* session) {
                       return ban(request, *session, "BAN", true);
                     });
  m_backend.addRoute("users/unban", "POST", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session* session) {
                       return ban(request, *session, "UNBAN", false);
                     });
}

FakeModeration::Reply FakeModeration::ban(const Request& request, Session& session,
                                          const QString& kind, bool permanent) {
  const bool unban = kind == "UNBAN";
  const QString nick = request.formValue(unban ? "nickToUnban" : "nickToBan").value_or(QString());
  const FakeAccounts::Account* target = accountByNick(nick);
  if (!target) return moderationText(" ");
  if (unban) {
    m_community.bannedNicks.remove(target->nick->toLower());
  } else {
    m_community.bannedNicks.insert(target->nick->toLower());
  }
  QJsonObject event{{"kind", kind},
                    {"occurredAtEpochMillis", now()},
                    {"adminNick", callerNick(session)}};
  if (!unban && !permanent) event["banExpiresAtEpochMillis"] = now() + kTemporaryBanMs;
  m_banEvents[target->nick->toLower()].prepend(event);
  return moderationText("OK");
}

QJsonObject FakeModeration::memberJson(const FakeAccounts::Account& account) const {
  const QString nick = account.nick.value_or(QString());
  int count = 0;
  for (const FakeCommunity::Message& message : m_community.messages()) {
    if (message.nick == nick) ++count;
  }
  QJsonObject json{{"id", account.id},
                   {"nick", nick},
                   {"messagesCount", count},
                   {"activated", account.email.has_value()},
                   {"banned", m_community.bannedNicks.contains(nick.toLower())}};
  if (account.email) json["email"] = *account.email;
  if (account.avatar) json["avatarS3"] = *account.avatar;
  return json;
}

void FakeModeration::addMemberRoutes() {
  m_backend.addRoute(
      "admin/messages", "GET", FakeBackend::Access::signedIn, [this](const Request& request, Session*) {
        const QString nick = request.queryValue("nickToBan").value_or(QString());
        QJsonArray messages;
        const QList<FakeCommunity::Message>& all = m_community.messages();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
          if (it->nick.compare(nick, Qt::CaseInsensitive) != 0) continue;
          QJsonObject json{{"id", it->id},
                           {"originalText", it->text},
                           {"secondsAgo", (now() - it->dateMs) / 1000},
                           {"room", it->room},
                           {"moderationCategories", moderationCategories.value(it->id)}};
          if (translations.contains(it->id)) json["translatedText"] = translations.value(it->id);
          messages.append(json);
        }
        return moderationJson(QJsonDocument(messages));
      });
  m_backend.addRoute("users/suspicius", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       const QString nick = request.queryValue("nickToBan").value_or(QString());
                       const FakeAccounts::Account* member = accountByNick(nick);
                       if (!member) return moderationText("Unknown nick " + nick);
                       QJsonArray members{memberJson(*member)};
                       for (const QString& clone : clones.value(*member->nick)) {
                         if (const auto* other = accountByNick(clone)) {
                           members.append(memberJson(*other));
                         }
                       }
                       return moderationJson(QJsonDocument(members));
                     });
  m_backend.addRoute("admin/moderationHistory", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) { return moderationHistory(request); });
}

FakeModeration::Reply FakeModeration::moderationHistory(const Request& request) const {
  const QString nick = request.queryValue("targetNick").value_or(QString());
  const int offset = request.queryValue("offset").value_or("0").toInt();
  QList<QJsonObject> events = m_banEvents.value(nick.toLower());
  for (const Report& report : m_reports) {
    if (report.reportedNick.compare(nick, Qt::CaseInsensitive) != 0) continue;
    QJsonObject event{{"kind", "REPORT"},
                      {"occurredAtEpochMillis", report.reportedAtMs},
                      {"reporterNick", report.reporterNick}};
    if (report.messageId) {
      event["messageId"] = *report.messageId;
      if (const FakeCommunity::Message* reported = message(*report.messageId)) {
        event["messageText"] = reported->text;
        event["messageLocale"] = reported->room;
      }
      if (translations.contains(*report.messageId)) {
        event["translatedText"] = translations.value(*report.messageId);
      }
    }
    if (report.reason) event["reason"] = *report.reason;
    if (report.comment) event["comment"] = *report.comment;
    if (report.dismissed) {
      event["reportStatus"] = "DISMISSED";
      event["dismissedAtEpochMillis"] = report.dismissedAtMs;
      event["dismissedByNick"] = report.dismissedBy;
    }
    events << event;
  }
  std::stable_sort(events.begin(), events.end(), [](const QJsonObject& a, const QJsonObject& b) {
    return a["occurredAtEpochMillis"].toInteger() > b["occurredAtEpochMillis"].toInteger();
  });
  QJsonArray page;
  for (const QJsonObject& event : events.mid(offset, historyPageSize)) page.append(event);
  QJsonObject json{{"events", page}};
  if (offset + historyPageSize < events.size()) json["nextOffset"] = offset + historyPageSize;
  return moderationJson(QJsonDocument(json));
}

void FakeModeration::addDashboardRoutes() {
  m_backend.addRoute("admin/approve", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       return moderationText(
                           m_accounts.accountByEmail(request.queryValue("email").value_or(""))
                               ? "OK"
                               : " ");
                     });
  m_backend.addRoute("admin/disableUser", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       const FakeAccounts::Account* target =
                           accountByNick(request.queryValue("targetNick").value_or(""));
                       if (!target) return moderationText(" ");
                       disabledNicks.insert(*target->nick);
                       return moderationText("OK");
                     });
  m_backend.addRoute("admin/resetfcm", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       return moderationText(
                           accountByNick(request.queryValue("targetNick").value_or(""))
                               ? tokensDeletedReply
                               : " ");
                     });
  m_backend.addRoute("admin/forgetThirdPartyLogins", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       FakeAccounts::Account* target =
                           accountByNick(request.queryValue("targetNick").value_or(""));
                       if (!target) return moderationText(" ");
                       target->socialTokens.clear();
                       return moderationText("OK");
                     });
  m_backend.addRoute("admin/autogenerateNewPassword", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       FakeAccounts::Account* target =
                           accountByNick(request.queryValue("targetNick").value_or(""));
                       if (!target) return moderationText(" ");
                       target->password = nextGeneratedPassword;
                       return moderationText(nextGeneratedPassword);
                     });
  m_backend.addRoute("admin/cache", "GET", FakeBackend::Access::signedIn,
                     [this](const Request&, Session*) {
                       ++cacheClears;
                       return moderationText("OK");
                     });
  m_backend.addRoute("admin/pushFcm", "GET", FakeBackend::Access::signedIn,
                     [this](const Request& request, Session*) {
                       mentionPushes.append({request.queryValue("authorNick").value_or(""),
                                             request.queryValue("targetNick").value_or("")});
                       return moderationText("OK");
                     });
  m_backend.addRoute("admin/sendDebugPush", "GET", FakeBackend::Access::signedIn,
                     [this](const Request&, Session*) {
                       ++debugPushes;
                       return moderationText("OK");
                     });
}
