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

namespace {

ReportedMessage sampleReport(qint64 id, const QString& reporter, const QString& reason,
                             std::optional<QString> comment, qint64 minutesAgo) {
  ReportedMessage report;
  report.reportId = id;
  report.reportedAtEpochMillis = QDateTime::currentMSecsSinceEpoch() - minutesAgo * 60 * 1000;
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
  SampleReportedMessages() : ReportedMessagesUseCase(nullptr, [] { return QString(); }) {}
  QCoro::Task<ReportedMessagesPage> launch(ReportedMessagesQuery query) override {
    ReportedMessagesPage page;
    if (query.banned.value_or(false)) co_return page;
    ReportedMessageGroup group;
    group.reports = {sampleReport(12, "lynx", "ENCOURAGING_SMOKING", std::nullopt, 90),
                     sampleReport(11, "marta_quits", "SOMETHING_ELSE",
                                  QStringLiteral("He keeps posting this in every room."), 240),
                     sampleReport(10, "lynx", "HARASSMENT", std::nullopt, 600)};
    group.authorReportedMessageCount = 3;
    group.reporterReportedMessageCounts = {{"lynx", 5}, {"marta_quits", 1}};
    group.translatedText = QStringLiteral("Vamos, un cigarrillo con el café nunca hizo daño a nadie");
    group.detectedLanguage = QStringLiteral("en");
    page.messages << group;
    ReportedMessageGroup gone;
    ReportedMessage deleted = sampleReport(9, "bo", "NONE", std::nullopt, 2000);
    deleted.messageId = 77;
    deleted.messageText = std::nullopt;
    deleted.reportedNick = QStringLiteral("spam_seller");
    deleted.reportedUserBanned = true;
    gone.reports = {deleted};
    gone.authorReportedMessageCount = 1;
    page.messages << gone;
    page.totalMessageCount = 2;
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
  for (const QString& nick : {QStringLiteral("lynx"), QStringLiteral("marta_quits"),
                              QStringLiteral("a_member_with_a_really_long_nick_here")}) {
    runDetached(muted->add(nick), QStringLiteral("Muting a sample member"));
  }
  return new MutedUsersScreen(muted);
}

QWidget* reportedMessages() {
  return new ReportedMessagesScreen({std::make_shared<SampleReportedMessages>(),
                                     getIt<DismissReportedMessageUseCase>()});
}

}  // namespace ModerationGallerySamples
