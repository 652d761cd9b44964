#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "common/navigation/system_back_handler.h"
#include "quitter/usecase/community/ui/chat_tab_controller.h"
#include "quitter/push/visible_community_tab.h"

class AppScaffold;
class ChatTab;
class CommunityTabBar;
class QStackedLayout;

// The home of the community: the chat of the selected room, the user's mentions and the
// buddies, under an app bar with the moderators' shortcut, the room's flag and the user's
// picture. Opened on a tab and, when asked, in a room; asks Android members for the rules once;
// the back gesture walks back through the tabs before it closes.
class CommunityScreen : public QWidget, public SystemBackHandler {
  Q_OBJECT
 public:
  CommunityScreen(std::optional<QString> roomCode, std::optional<CommunityScreenType> initialTab,
                  QWidget* parent = nullptr);
  ~CommunityScreen() override;

  int currentTab() const { return m_current; }
  void setCurrentTab(int index);
  ChatTab* chatTab() const { return m_chatTab; }
  CommunityTabBar* tabBar() const { return m_tabBar; }
  QWidget* moderatorsButton() const { return m_moderators; }
  void handleSystemBack() override;
  void onLanguageIconTapped();

 private:
  QCoro::Task<> showCommunityRulesIfNeeded();
  void selectGivenRoom();
  void updateModeratorsButton();
  void updateMentionsBadge();
  void updateBuddiesBadge();
  QWidget* makeOwnAvatar();
  void openModeration();

  std::optional<QString> m_roomCode;
  ChatTabController m_chatController;
  AppScaffold* m_scaffold = nullptr;
  CommunityTabBar* m_tabBar = nullptr;
  QStackedLayout* m_pages = nullptr;
  ChatTab* m_chatTab = nullptr;
  QWidget* m_moderators = nullptr;
  int m_current = 0;
};
