#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/watch_session.h"
#include "watch_extension/sync/synchronization_message.h"
#include "watch_extension/sync/watch_sync_service_error.h"
#include "widget_extension/core/quitter.h"

class PreferenceStore;

// The watch app's one link to the phone. It asks the phone for the quit data, takes the quit data
// the phone pushes (message, application context or user info), keeps every accepted copy in the
// watch's own preferences and in its app group, asks the watch's widget host to reload, and hands
// each outcome to the interface on the main loop.
//
// Threads: the session calls it on the link's thread, where the dictionaries are read and the
// stores written (they are used on no other thread); `setCompletion`, `startSynchronization` and
// `storeLastOpenDate` are called on the main loop; the completion is kept and called on the main
// loop only, so no thread reads it while another writes it.
//
// A phone may send updates faster than they can be stored: while one is being stored, only the
// newest that came since waits, and the interface is handed only the newest outcome it has not
// seen yet. A flood costs neither memory nor a backlog of work.
class WatchSyncService : public QObject, public WatchSessionDelegate {
  Q_OBJECT
 public:
  using Result = std::variant<QuitFigures::Quitter, WatchSyncServiceError>;
  using Completion = std::function<void(const Result& result)>;

  static constexpr const char* kQuitterKey = "flutter.quitter";
  static constexpr const char* kOpenDateKey = "last_apple_watch_app_open_date";

  struct Setup {
    // The session taken when the service first needs one.
    std::function<std::unique_ptr<WatchSession>()> defaultSession;
    // The watch's own preferences (its standard defaults).
    QString defaultsPath;
    // The watch's app group, read by its widgets.
    QString appGroupFolder;
    // Asks the watch's widget host to reload every timeline.
    std::function<void()> reloadAllTimelines;
  };

  explicit WatchSyncService(Setup setup);
  // Stops the session before the stores go.
  ~WatchSyncService() override;

  // The watch of this home: its session on WatchLink::folder(), its preferences and app group.
  static Setup defaultSetup();
  // The process-wide service, made on first use.
  static std::shared_ptr<WatchSyncService> shared();

  // On the main loop: replaces the completion; takes the default session when there is none.
  void setCompletion(Completion completion);
  // On the main loop: with an activated session, handles its received context (when it has
  // entries) and sends an update request, on the link's thread; otherwise asks for activation.
  void startSynchronization();
  // On the main loop: keeps the day of `date` ("yyyy-MM-dd" in the local time zone).
  void storeLastOpenDate(const QDateTime& date);

  // The rest run on the link's thread.
  void requestUpdate();
  // True when the dictionary held quit data; they are then stored, the widgets reloaded and
  // the completion handed them, in that order.
  bool handleSyncDictionary(const QJsonObject& dictionary);
  void handleUpdateRequestError(const QString& error);

  static std::optional<SynchronizationMessage> parseSynchronizationMessage(
      const QJsonObject& dictionary);
  static std::optional<QuitFigures::Quitter> decodeQuitter(const QString& text);
  // The last accepted quit data in the watch's preferences, read from the file (any thread).
  std::optional<QuitFigures::Quitter> loadLocalQuitter() const;

  WatchSession* session() const { return m_session.get(); }

  // The session's calls, on the link's thread.
  void activationDidComplete(WatchActivationState state, const QString& error) override;
  void didReceiveMessage(const QJsonObject& message, const ReplyHandler& replyHandler) override;
  void didReceiveMessage(const QJsonObject& message) override;
  void didReceiveApplicationContext(const QJsonObject& context) override;
  void didReceiveUserInfo(const QJsonObject& userInfo) override;

 private:
  void setUpSession();
  void synchronizeActivated();
  void deliverResult(const Result& result);
  // Stores the waiting quit data, then whatever newer came meanwhile, until none waits.
  QCoro::Task<void> storeWaitingQuitter();
  QCoro::Task<bool> storeLocalQuitter(QuitFigures::Quitter quitter);
  QCoro::Task<bool> storeSharedQuitter(QuitFigures::Quitter quitter);
  PreferenceStore& defaults();

  Setup m_setup;
  std::unique_ptr<WatchSession> m_session;
  // Main loop only.
  Completion m_completion;
  // The newest outcome not yet handed to the completion; a delivery is queued while it is set.
  QMutex m_resultMutex;
  std::optional<Result> m_undeliveredResult;
  // Link's thread only.
  std::unique_ptr<PreferenceStore> m_defaults;
  std::unique_ptr<PreferenceStore> m_appGroup;
  std::optional<QuitFigures::Quitter> m_waitingQuitter;
  bool m_storing = false;
};
