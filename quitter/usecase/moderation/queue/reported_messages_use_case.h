#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "quitter/usecase/moderation/queue/reported_messages_page.h"

class VelmoraApiClient;

// Which reported messages a page holds: the banned or active authors' (none: both), those older
// than a report, one author's or one reporter's.
struct ReportedMessagesQuery {
  std::optional<bool> banned;
  std::optional<qint64> beforeReportId;
  std::optional<QString> reportedNick;
  std::optional<QString> reporterNick;
  bool operator==(const ReportedMessagesQuery&) const = default;
};

// A page of the moderation queue ("admin/reportedMessages"), translated into the moderator's
// language. A blank reply or one that cannot be read fails.
class ReportedMessagesUseCase {
 public:
  // `locale` gives the app's language as "en" or "pt_BR".
  ReportedMessagesUseCase(std::shared_ptr<VelmoraApiClient> client,
                          std::function<QString()> locale);
  virtual ~ReportedMessagesUseCase() = default;

  virtual QCoro::Task<ReportedMessagesPage> launch(ReportedMessagesQuery query);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  std::function<QString()> m_locale;
};
