#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/navigation/navigation_result.h"
#include "quitter/usecase/moderation/ban/ban_use_case.h"

// The moderators' choices for a member's account: ban, ban silently, ban forever, unban. Each
// asks first; a success is said in a snack bar and closes the sheet with "done", a failure is
// said and leaves it open.
class BanOptionsBottomSheet {
 public:
  using UseCaseFor = std::function<std::shared_ptr<BanUseCase>(BanAction action)>;

  // Without `useCaseFor`, the requests of the app's back-end client.
  BanOptionsBottomSheet(QWidget* context, QString nick, UseCaseFor useCaseFor = {});

  QCoro::Task<std::optional<NavigationResult>> show();

 private:
  QPointer<QWidget> m_context;
  QString m_nick;
  UseCaseFor m_useCaseFor;
};
