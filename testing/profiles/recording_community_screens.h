#pragma once

#include <QLabel>
#include <QStringList>

#include "quitter/usecase/community/api/community_screens.h"

// The community's screens for the tests of the screens that open them: records what was asked
// for; the nick choice answers `nickChosen`; the widgets are plain labels with object names.
class RecordingCommunityScreens : public CommunityScreens {
 public:
  void openProfile(QWidget* context, const QString& nick, PublicUserProfileSource source) override;
  void showFullscreenAvatar(QWidget* context, const QString& avatar) override;
  QCoro::Task<bool> openChooseNickScreen(QWidget* context, std::function<void()> onNickChosen) override;
  QCoro::Task<bool> showChangeNickDialog(QWidget* context, QString nick) override;
  QCoro::Task<bool> openCommunityRules(QWidget* context, bool withAcceptButton) override;
  void openMutedUsers(QWidget* context) override;
  void showSelectLanguageBottomSheet(QWidget* context) override;
  void showBanOptionsBottomSheet(QWidget* context, QString nick) override;
  QWidget* createChatMessageInput(QWidget* parent, std::function<void(const QString&)> send) override;
  QWidget* createOfflineCaseWidget(QWidget* parent) override;
  // A label "text_with_mentions" holding the text as plain text.
  QWidget* createTextWithMentions(QWidget* parent, const QString& text) override;

  QStringList openedProfiles;
  QStringList fullscreenAvatars;
  int chooseNickScreens = 0;
  bool nickChosen = false;
};
