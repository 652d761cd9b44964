#include "testing/profiles/recording_community_screens.h"

void RecordingCommunityScreens::openProfile(QWidget*, const QString& nick, PublicUserProfileSource) {
  openedProfiles << nick;
}

void RecordingCommunityScreens::showFullscreenAvatar(QWidget*, const QString& avatar) {
  fullscreenAvatars << avatar;
}

QCoro::Task<bool> RecordingCommunityScreens::openChooseNickScreen(QWidget*,
                                                                  std::function<void()> onNickChosen) {
  ++chooseNickScreens;
  if (nickChosen && onNickChosen) onNickChosen();
  co_return nickChosen;
}

QCoro::Task<bool> RecordingCommunityScreens::showChangeNickDialog(QWidget*, QString) {
  co_return false;
}

QCoro::Task<bool> RecordingCommunityScreens::openCommunityRules(QWidget*, bool) { co_return false; }

void RecordingCommunityScreens::openMutedUsers(QWidget*) {}

void RecordingCommunityScreens::showSelectLanguageBottomSheet(QWidget*) {}

void RecordingCommunityScreens::showBanOptionsBottomSheet(QWidget*, QString) {}

QWidget* RecordingCommunityScreens::createChatMessageInput(QWidget* parent,
                                                           std::function<void(const QString&)>) {
  return new QLabel(parent);
}

QWidget* RecordingCommunityScreens::createOfflineCaseWidget(QWidget* parent) {
  auto* offline = new QLabel(QStringLiteral("offline"), parent);
  offline->setObjectName("community_offline_case");
  return offline;
}

QWidget* RecordingCommunityScreens::createTextWithMentions(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setObjectName("text_with_mentions");
  return label;
}
