#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

#include "quitter/usecase/community/api/public_user_profile_source.h"

class QWidget;

// The community's screens, sheets and widgets that other features open or place (the profiles,
// the settings, the live sessions). `context` is a widget of the calling screen. The community
// feature registers the one with its screens.
class CommunityScreens {
 public:
  virtual ~CommunityScreens() = default;

  // The member's public profile; from a chat message an interstitial ad may follow.
  virtual void openProfile(QWidget* context, const QString& nick,
                           PublicUserProfileSource source) = 0;
  // The member's picture on the whole screen, faded in.
  virtual void showFullscreenAvatar(QWidget* context, const QString& avatar) = 0;
  // True when a nick was chosen (`onNickChosen`, when given, has run then).
  virtual QCoro::Task<bool> openChooseNickScreen(QWidget* context,
                                                 std::function<void()> onNickChosen) = 0;
  // Not dismissed by a tap beside it; true when the nick was changed.
  virtual QCoro::Task<bool> showChangeNickDialog(QWidget* context, QString nick) = 0;
  // The rules; with the accept button, true once they were accepted.
  virtual QCoro::Task<bool> openCommunityRules(QWidget* context, bool withAcceptButton) = 0;
  virtual void openMutedUsers(QWidget* context) = 0;
  virtual void showSelectLanguageBottomSheet(QWidget* context) = 0;
  virtual void showBanOptionsBottomSheet(QWidget* context, QString nick) = 0;

  // The chat's message input (a field with a send action and a hint); `send` gets the text.
  virtual QWidget* createChatMessageInput(QWidget* parent,
                                          std::function<void(const QString& text)> send) = 0;
  // What the community shows for a lost connection.
  virtual QWidget* createOfflineCaseWidget(QWidget* parent) = 0;
  // A text with its @mentions and links marked (plain text, never rich text).
  virtual QWidget* createTextWithMentions(QWidget* parent, const QString& text) = 0;
};
