/*
 * Declares the implementation behind the CommunityScreens interface, so that callers can open
 * these screens from a widget without including the screens themselves.
 */
#pragma once

#include "quitter/usecase/community/api/community_screens.h"

// The community's screens, sheets and widgets as other features open and place them.
class AppCommunityScreens : public CommunityScreens {
 public:
  void openProfile(QWidget* context, const QString& nick, PublicUserProfileSource source) override;
  void showFullscreenAvatar(QWidget* context, const QString& avatar) override;
  // onNickChosen is called only when a nick was chosen, and may be empty.
  QCoro::Task<bool> openChooseNickScreen(QWidget* context,
                                         std::function<void()> onNickChosen) override;
  QCoro::Task<bool> showChangeNickDialog(QWidget* context, QString nick) override;
  // Gives true only if the rules page closed with a done result.
  QCoro::Task<bool> openCommunityRules(QWidget* context, bool withAcceptButton) override;
  void openMutedUsers(QWidget* context) override;
  void showSelectLanguageBottomSheet(QWidget* context) override;
  // Does nothing while no BanOptionsSheet is registered.
  void showBanOptionsBottomSheet(QWidget* context, QString nick) override;
  QWidget* createChatMessageInput(QWidget* parent,
                                  std::function<void(const QString& text)> send) override;
  QWidget* createOfflineCaseWidget(QWidget* parent) override;
  QWidget* createTextWithMentions(QWidget* parent, const QString& text) override;
};
