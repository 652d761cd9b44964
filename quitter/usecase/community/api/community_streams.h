#pragma once

#include <QObject>
#include <QString>

// The community's process-wide broadcasts (one in the registry). Every publish is delivered
// from the event loop, after the code that published has finished: a room switch publishes the
// reset first and selects the room next, and the chat still sees the new room.
class CommunityStreams : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Puts a text in the chat's message field (the profile share writes one).
  void publishChatMessageField(const QString& text) { post([=, this] { emit chatMessageField(text); }); }
  void publishResetMessages() { post([this] { emit resetMessages(); }); }
  void publishNewUserMuted(const QString& nick) { post([=, this] { emit newUserMuted(nick); }); }
  void publishReply(const QString& nick) { post([=, this] { emit reply(nick); }); }
  void publishChatTabChanged() { post([this] { emit chatTabChanged(); }); }
  void publishGoToFirstTab() { post([this] { emit goToFirstTab(); }); }
  void publishNetworkError() { post([this] { emit networkError(); }); }

 signals:
  void chatMessageField(const QString& text);
  // The chat of the selected room starts again.
  void resetMessages();
  void newUserMuted(const QString& nick);
  void reply(const QString& nick);
  void chatTabChanged();
  // The community screen shows its chat tab.
  void goToFirstTab();
  // A chat poll found no connection.
  void networkError();

 private:
  template <class F>
  void post(F&& emitting) {
    QMetaObject::invokeMethod(this, std::forward<F>(emitting), Qt::QueuedConnection);
  }
};
