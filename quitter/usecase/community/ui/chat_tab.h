#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <memory>

#include "quitter/usecase/community/api/language.h"
#include "quitter/usecase/community/chat_row.h"

class ChatController;
class ChatManager;
class ChatMessageInputWidget;
class ChatView;
class OpacityFader;
class CommunityStreams;
class EmojiPickerWidget;
class NickSuggestionsView;
struct ChatTabController;

// The live chat of the selected room: the chat list fed by the tab's ChatManager, the offline
// panel after repeated failed first loads, the nick suggestions and the input. Sending shows the
// user's row at once and replaces it in place when the poll brings the server's copy.
class ChatTab : public QWidget {
  Q_OBJECT
 public:
  ChatTab(ChatTabController& controller, QWidget* parent = nullptr);
  ~ChatTab() override;

  ChatController& chatController() const { return *m_chat; }
  ChatManager& chatManager() const { return *m_manager; }
  ChatMessageInputWidget* input() const { return m_input; }
  bool isOfflinePanelShown() const;
  bool isEmojiKeyboardVisible() const { return m_emojiVisible; }
  qint64 lastShownMessageId() const { return m_lastShownMessageId; }

  void initializeChat();
  void onOldMessagesFetched(const QList<ChatRow>& rows, const Language& room);
  void onNewMessagesFetched(const QList<ChatRow>& rows, const Language& room);
  // The whole text of the field; nothing happens for a text of spaces only.
  QCoro::Task<> sendMessage(QString text);
  void onReset();
  void onMutedUser(const QString& nick);
  void saveDraft();
  void clearInputFocus();
  void toggleEmojiKeyboard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCoro::Task<> loadFirstPage();
  QCoro::Task<> loadOlderPage();
  void handleErrorPostingMessage(const QString& localId, const QString& text,
                                 std::exception_ptr error);
  void setFailures(int failures);
  void onInputEdited();
  void updateEditTextWithMention(const QString& nick);
  void setEmojiKeyboardVisible(bool visible);
  void onApplicationStateChanged(Qt::ApplicationState state);

  std::shared_ptr<ChatManager> m_manager;
  std::shared_ptr<CommunityStreams> m_streams;
  std::unique_ptr<ChatController> m_chat;
  ChatView* m_view;
  QWidget* m_offline;
  OpacityFader* m_offlineFader;
  NickSuggestionsView* m_suggestions;
  ChatMessageInputWidget* m_input;
  EmojiPickerWidget* m_emoji = nullptr;
  int m_failures = 0;
  quint64 m_resets = 0;
  qint64 m_lastShownMessageId = 0;
  bool m_emojiVisible = false;
};
