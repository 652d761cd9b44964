#pragma once

#include <QWidget>
#include <memory>

#include "quitter/usecase/moderation/dashboard/admin_action.h"

class AppTextFormField;
class VelmoraApiClient;

// The most privileged moderators' back office: the moderation queue, a member's user screen,
// and one-shot account, system and push actions on the back end.
class AdvancedAdminDashboardScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AdvancedAdminDashboardScreen(std::shared_ptr<VelmoraApiClient> client,
                                        QWidget* parent = nullptr);

 private:
  QWidget* buildUserActions();
  QWidget* buildSystemActions();
  QWidget* buildMentionPush();
  QWidget* buildDebugPush();
  // Runs the action without waiting; a second tap asks again.
  void run(AdminAction::Definition definition, std::function<void()> onDone = {});
  void openUser();

  std::shared_ptr<VelmoraApiClient> m_client;
  AppTextFormField* m_account = nullptr;
  AppTextFormField* m_author = nullptr;
  AppTextFormField* m_destination = nullptr;
};
