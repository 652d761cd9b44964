#pragma once

#include <QWidget>
#include <memory>

class ChatController;
class ChatView;
class OpacityFader;
class MentionsManager;
class QStackedLayout;

// The signed-in member's mentions from every room, newest at the bottom, polled while the tab
// lives; signed out, an invitation to sign in. Empty after the first load, a greeting that
// takes the user to the chat.
class MentionsTab : public QWidget {
  Q_OBJECT
 public:
  explicit MentionsTab(QWidget* parent = nullptr);
  ~MentionsTab() override;

  ChatController* chatController() const { return m_chat.get(); }
  bool isEmptyStateShown() const;
  bool isOfflinePanelShown() const;
  bool isSignedOutStateShown() const;

 private:
  void followAccount();
  void startSignedIn();
  void stopSignedIn();
  void updatePanels();
  void onApplicationStateChanged(Qt::ApplicationState state);

  std::unique_ptr<ChatController> m_chat;
  std::shared_ptr<MentionsManager> m_manager;
  QStackedLayout* m_pages;
  QWidget* m_signedOut;
  QWidget* m_signedIn;
  ChatView* m_view = nullptr;
  QWidget* m_empty = nullptr;
  QWidget* m_offline = nullptr;
  OpacityFader* m_offlineFader = nullptr;
  OpacityFader* m_emptyFader = nullptr;
  bool m_firstLoadFinished = false;
  int m_offlineCount = 0;
};
