/*
 * Builds moderation screens filled with sample content. The queue and the user screen get
 * subclasses of their request classes that answer from fixed values, with the epoch times counted
 * back from now. The other two screens use the registered services, as does dismissing in the
 * queue, so the service registry has to be set up before those functions are called. Each function
 * returns a new widget.
 */
#include "quitter/usecase/moderation/moderation_gallery_samples.h"

#include <QDateTime>

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"
#include "quitter/usecase/moderation/queue/reported_messages_screen.h"
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"
#include "quitter/usecase/moderation/report/muted_users_screen.h"
#include "quitter/usecase/moderation/report/report_message_screen.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/user/admin_user_profile_screen.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"

namespace {

ReportedMessage sampleReport(qint64 id, const QString& reporter, const QString& reason,
                             std::optional<QString> comment, qint64 minutesAgo) {
  ReportedMessage report;
  report.reportId = id;
  // Minutes become milliseconds before now: 90 minutes are 5,400,000 ms. The reports thus look
  // equally old whenever the sample is opened.
  report.reportedAtEpochMillis = QDateTime::currentMSecsSinceEpoch() - minutesAgo * 60 * 1000;
  // This id is 2 to the power of 32 plus 5, beyond the 32-bit range. Code that cut it to 32 bits
  // would end up with 5.
  report.messageId = 4294967301LL;
  report.messageText = QStringLiteral("Come on, one cigarette with your coffee never hurt anyone");
  report.messageLocale = QStringLiteral("en");
  report.reportedNick = QStringLiteral("smokey_joe");
  report.reporterNick = reporter;
  report.reason = reason;
  report.comment = std::move(comment);
  return report;
}

// The queue's pages as a moderator would find them, without a request.
class SampleReportedMessages : public ReportedMessagesUseCase {
 public:
  // The base gets no client and a function giving an empty text. That is enough because the
  // overridden `launch` uses neither.
  SampleReportedMessages() : ReportedMessagesUseCase(nullptr, [] { return QString(); }) {}
  QCoro::Task<ReportedMessagesPage> launch(ReportedMessagesQuery query) override {
    ReportedMessagesPage page;
    // A query with `banned` set to true gets an empty page; an unset value counts as false and
    // gets the samples.
    if (query.banned.value_or(false)) co_return page;
    ReportedMessageGroup group;
    // Three reports on the same message, newest first: 90, 240 and 600 minutes ago, with falling
    // ids. `lynx` reported it twice, yet has a single entry in the counts by reporter below.
    group.reports = {sampleReport(12, "lynx", "ENCOURAGING_SMOKING", std::nullopt, 90),
                     sampleReport(11, "marta_quits", "SOMETHING_ELSE",
                                  QStringLiteral("He keeps posting this in every room."), 240),
                     sampleReport(10, "lynx", "HARASSMENT", std::nullopt, 600)};
    group.authorReportedMessageCount = 3;
    group.reporterReportedMessageCounts = {{"lynx", 5}, {"marta_quits", 1}};
    group.translatedText = QStringLiteral("Vamos, un cigarrillo con el café nunca hizo daño a nadie");
    group.detectedLanguage = QStringLiteral("en");
    page.messages << group;
    // The contrasting case: a message whose text is absent and whose author is banned. It has its
    // own message id, unlike the reports above, and neither a comment nor a translation.
    ReportedMessageGroup gone;
    ReportedMessage deleted = sampleReport(9, "bo", "NONE", std::nullopt, 2000);
    deleted.messageId = 77;
    deleted.messageText = std::nullopt;
    deleted.reportedNick = QStringLiteral("spam_seller");
    deleted.reportedUserBanned = true;
    gone.reports = {deleted};
    gone.authorReportedMessageCount = 1;
    page.messages << gone;
    // Counts messages, not reports: the two groups hold four reports together.
    page.totalMessageCount = 2;
    co_return page;
  }
};

// The moderator's user screen's three tabs as a moderator would find them, without a request.
class SampleAdminUserRequests : public AdminUserRequests {
 public:
  // As with the queue, the base can do without a client because the three overrides answer from
  // fixed values.
  SampleAdminUserRequests() : AdminUserRequests(nullptr, [] { return QString(); }) {}
  QCoro::Task<QList<AdminPanelMessage>> lastMessages(QString) override {
    // The two messages differ on purpose: this one has a translation and a moderation category,
    // the other leaves both unset. Their ages cover hours and days: 3725 seconds are 1 hour, 2
    // minutes and 5 seconds; 90061 are 1 day, 1 hour, 1 minute and 1 second.
    AdminPanelMessage spanish{.id = 7, .originalText = QStringLiteral("¡Nadie va a dejarlo de verdad!"),
                              .translatedText = QStringLiteral("Nobody is really going to quit!"),
                              .secondsAgo = 3725, .room = QStringLiteral("es"),
                              .detectedLanguage = QStringLiteral("es"),
                              .moderationCategories = QStringLiteral("harassment")};
    AdminPanelMessage english{.id = 6, .originalText = QStringLiteral("Day 3 and still going"),
                              .secondsAgo = 90061, .room = QStringLiteral("en")};
    co_return QList<AdminPanelMessage>{spanish, english};
  }
  QCoro::Task<QList<AdminPanelUser>> suspiciousUsers(QString) override {
    // Between them the two accounts show both values of `activated` and `banned`, and one account
    // without an email.
    AdminPanelUser own{.nick = QStringLiteral("smokey_joe"), .email = QStringLiteral("joe@example.com"),
                       .messagesCount = 214, .activated = true, .banned = false};
    AdminPanelUser clone{.nick = QStringLiteral("smokey_joe2"), .messagesCount = 3,
                         .activated = false, .banned = true};
    co_return QList<AdminPanelUser>{own, clone};
  }
  QCoro::Task<ModerationHistoryPage> moderationHistory(QString, int) override {
    // Read once so that both events count from the same moment. The ban was set one hour ago and
    // ends in seven days.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    ModerationHistoryEvent ban{.kind = QStringLiteral("BAN"), .occurredAtEpochMillis = now - 3600000,
                               .adminNick = QStringLiteral("mod_ana"),
                               .banExpiresAtEpochMillis = now + 7 * 86400000LL};
    // Reported a day ago and dismissed two hours ago, so the dismissal falls after the report. Its
    // message id and texts are those of the first sample in `lastMessages`.
    ModerationHistoryEvent report{.kind = QStringLiteral("REPORT"),
                                  .occurredAtEpochMillis = now - 86400000,
                                  .reporterNick = QStringLiteral("lynx"), .messageId = 7,
                                  .messageText = QStringLiteral("¡Nadie va a dejarlo de verdad!"),
                                  .messageLocale = QStringLiteral("es"),
                                  .translatedText = QStringLiteral("Nobody is really going to quit!"),
                                  .reason = QStringLiteral("HARASSMENT"),
                                  .comment = QStringLiteral("Says this to every newcomer."),
                                  .reportStatus = QStringLiteral("DISMISSED"),
                                  .dismissedAtEpochMillis = now - 7200000,
                                  .dismissedByNick = QStringLiteral("mod_bo")};
    ModerationHistoryPage page;
    page.events = {ban, report};
    co_return page;
  }
};

}  // namespace

namespace ModerationGallerySamples {

QWidget* reportMessage() {
  return new ReportMessageScreen(QStringLiteral("lynx"), 4294967301LL,
                                 QStringLiteral("Anyone up for a walk instead of a smoke break?"),
                                 getIt<ReportMessageUseCase>());
}

QWidget* mutedUsers() {
  const std::shared_ptr<MutedUsersDatabase> muted = getIt<MutedUsersDatabase>();
  // The nicks go into the same registered database that the screen gets. The writes are not
  // awaited, so the screen can be built before they are done. The last nick is there to try out a
  // very long name.
  for (const QString& nick : {QStringLiteral("lynx"), QStringLiteral("marta_quits"),
                              QStringLiteral("a_member_with_a_really_long_nick_here")}) {
    runDetached(muted->add(nick), QStringLiteral("Muting a sample member"));
  }
  return new MutedUsersScreen(muted);
}

QWidget* reportedMessages() {
  // Reading the queue is answered by the samples, whereas dismissing goes through the registered
  // use case.
  return new ReportedMessagesScreen({std::make_shared<SampleReportedMessages>(),
                                     getIt<DismissReportedMessageUseCase>()});
}

QWidget* adminUserProfile() {
  // The nick is the one the sample data is about, and the screen opens on the history tab with its
  // ban and its dismissed report.
  return new AdminUserProfileScreen(QStringLiteral("smokey_joe"), AdminUserProfileTab::moderationHistory,
                                    std::make_shared<SampleAdminUserRequests>());
}

}  // namespace ModerationGallerySamples
