/*
 * Asks the phone for quit data and sorts the dictionaries that arrive (replies, pushes and the
 * kept context) into data to store and errors to report. They all meet in handleSyncDictionary,
 * which parks quit data in m_waitingQuitter and starts the storing loop if none is running. The
 * loop writes both stores, asks for the widget reload and passes the result to deliverResult,
 * which carries it over to the main loop. Session and stores are made on first use, so
 * setUpSession has to come before any use of m_session.
 */
#include "watch_extension/sync/watch_sync_service.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <utility>

#include "platform/app_group_store.h"
#include "platform/app_paths.h"
#include "platform/detached_task.h"
#include "platform/preference_file_reader.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/widget_reload_channel.h"
#include "widget_extension/core/quitter_json.h"

namespace {

const QString kUpdateRequestKey = QStringLiteral("updateRequest");
const QString kOpenDateMessageKey = QStringLiteral("lastAppleWatchAppOpenDate");
const QString kQuitterJsonStringKey = QStringLiteral("quitterJsonString");

}  // namespace

WatchSyncService::WatchSyncService(Setup setup) : m_setup(std::move(setup)) {}

// Members are destroyed in reverse order of declaration, which would take the stores away while
// the session still lives. The explicit reset turns that order round.
WatchSyncService::~WatchSyncService() {
  // The link's thread calls this service and uses the stores: it ends first.
  m_session.reset();
}

WatchSyncService::Setup WatchSyncService::defaultSetup() {
  Setup setup;
  setup.defaultSession = [] { return std::make_unique<WatchSession>(WatchSession::defaultSetup()); };
  setup.defaultsPath = PreferenceStore::defaultPath();
  setup.appGroupFolder = AppPaths::appGroup();
  // The folder is captured by value because the callback outlives this local setup.
  setup.reloadAllTimelines = [group = setup.appGroupFolder] {
    WidgetReloadChannel::requestReload(group);
  };
  return setup;
}

std::shared_ptr<WatchSyncService> WatchSyncService::shared() {
  return ServiceRegistry::instance().getOrRegister<WatchSyncService>(
      [] { return std::make_shared<WatchSyncService>(defaultSetup()); });
}

// Later calls return at once, so the session and its delegate are set a single time. The delegate
// is in place before startSynchronization can activate the session, so the activation callback
// finds it.
void WatchSyncService::setUpSession() {
  if (m_session) return;
  m_session = m_setup.defaultSession();
  m_session->setDelegate(this);
}

void WatchSyncService::setCompletion(Completion completion) {
  m_completion = std::move(completion);
  setUpSession();
}

// Both branches end in synchronizeActivated: directly on the link's thread here, or through
// activationDidComplete once the activation succeeds.
void WatchSyncService::startSynchronization() {
  setUpSession();
  if (m_session->activationState() == WatchActivationState::activated) {
    m_session->runOnLink([this] { synchronizeActivated(); });
  } else {
    m_session->activate();
  }
}

void WatchSyncService::storeLastOpenDate(const QDateTime& date) {
  setUpSession();
  // The day is worked out before the hop to the link's thread and captured as text. A moment of
  // 23:30 UTC on 5 May gives "2024-05-06" in a zone two hours ahead.
  const QString day = date.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
  m_session->runOnLink([this, day] {
    runDetached(defaults().setString(kOpenDateKey, day), "Keeping the watch app's open day");
  });
}

void WatchSyncService::synchronizeActivated() {
  const QJsonObject context = m_session->receivedApplicationContext();
  // An empty context would parse as no message and report an error, though the phone has merely
  // sent nothing yet.
  if (!context.isEmpty()) handleSyncDictionary(context);
  requestUpdate();
}

void WatchSyncService::requestUpdate() {
  QJsonObject request{{kUpdateRequestKey, QString("")}};
  // With no day stored the key is left out of the request.
  if (const std::optional<QString> openDate = defaults().getString(kOpenDateKey)) {
    request.insert(kOpenDateMessageKey, *openDate);
  }
  m_session->sendMessage(
      request, [this](const QJsonObject& reply) { handleSyncDictionary(reply); },
      [this](const QString& error) { handleUpdateRequestError(error); });
}

// True means accepted, not yet stored. An update request is well formed but holds no quit data, so
// here it is reported as invalid, like an unreadable dictionary.
bool WatchSyncService::handleSyncDictionary(const QJsonObject& dictionary) {
  const std::optional<SynchronizationMessage> message = parseSynchronizationMessage(dictionary);
  if (const auto* response = message ? std::get_if<UpdateResponse>(&*message) : nullptr) {
    // The newest wins: an older update that has not started storing is dropped.
    m_waitingQuitter = response->quitter;
    if (!m_storing) runDetached(storeWaitingQuitter(), "Keeping the phone's quit data");
    return true;
  }
  deliverResult(WatchSyncServiceError{WatchSyncServiceError::Kind::invalidSynchronizationMessage, {}});
  return false;
}

// A usable context replaces the session error. If the context is unusable, handleSyncDictionary
// has already reported it as invalid, and the session error then takes its place unless the main
// loop was quicker.
void WatchSyncService::handleUpdateRequestError(const QString& error) {
  const QJsonObject context = m_session->receivedApplicationContext();
  if (!context.isEmpty() && handleSyncDictionary(context)) return;
  deliverResult(WatchSyncServiceError{WatchSyncServiceError::Kind::sessionError, error});
}

QCoro::Task<void> WatchSyncService::storeWaitingQuitter() {
  m_storing = true;
  // The guard clears the flag however the coroutine ends; a flag left set would keep later updates
  // waiting for good.
  const auto stored = qScopeGuard([this] { m_storing = false; });
  while (m_waitingQuitter) {
    // The slot is emptied before the first wait, so an update that arrives during the writes can
    // fill it again. If B and C arrive while A is stored, C overwrites B and the loop stores A,
    // then C.
    const QuitFigures::Quitter quitter = *std::exchange(m_waitingQuitter, std::nullopt);
    // The standard defaults first, then the app group the widgets read, then their reload: the
    // widget host reads the group's file when it hears the request.
    co_await storeLocalQuitter(quitter);
    co_await storeSharedQuitter(quitter);
    m_setup.reloadAllTimelines();
    deliverResult(quitter);
  }
}

void WatchSyncService::deliverResult(const Result& result) {
  {
    const QMutexLocker lock(&m_resultMutex);
    // A filled slot means a call is already queued, and that call will pick up the newer value.
    // Three results before the main loop runs give one call, with the third.
    const bool queued = m_undeliveredResult.has_value();
    m_undeliveredResult = result;
    if (queued) return;
  }
  // The completion belongs to the main loop: it is read there, never on the link's thread.
  QMetaObject::invokeMethod(
      this,
      [this] {
        std::optional<Result> result;
        {
          const QMutexLocker lock(&m_resultMutex);
          // Emptying the slot lets the next result queue a new call. The lock is released before
          // the completion runs, so slow interface code does not hold up the link's thread.
          result = std::exchange(m_undeliveredResult, std::nullopt);
        }
        if (result && m_completion) m_completion(*result);
      },
      Qt::QueuedConnection);
}

// Quit data given as text decide alone: if they cannot be decoded, a request beside them is not
// considered. A value of another type is passed over, so 5 beside an update request still reads as
// the request.
std::optional<SynchronizationMessage> WatchSyncService::parseSynchronizationMessage(
    const QJsonObject& dictionary) {
  const QJsonValue quitterJson = dictionary.value(kQuitterJsonStringKey);
  if (quitterJson.isString()) {
    const std::optional<QuitFigures::Quitter> quitter = decodeQuitter(quitterJson.toString());
    if (!quitter) return std::nullopt;
    return UpdateResponse{*quitter};
  }
  if (dictionary.contains(kUpdateRequestKey)) {
    const QJsonValue openDate = dictionary.value(kUpdateRequestKey);
    return UpdateRequest{openDate.isString() ? std::optional(openDate.toString()) : std::nullopt};
  }
  return std::nullopt;
}

std::optional<QuitFigures::Quitter> WatchSyncService::decodeQuitter(const QString& text) {
  // No lossy conversion: a text that is not whole UTF-16 has no UTF-8 form.
  if (!text.isValidUtf16()) return std::nullopt;
  return QuitFigures::QuitterJson::decode(text.toUtf8());
}

// Reads the file directly because m_defaults belongs to the link's thread. A missing, empty or
// undecodable text gives none.
std::optional<QuitFigures::Quitter> WatchSyncService::loadLocalQuitter() const {
  const std::optional<QString> text = PreferenceFileReader::readString(m_setup.defaultsPath, kQuitterKey);
  if (!text || text->isEmpty()) return std::nullopt;
  return decodeQuitter(*text);
}

// The decoded data are encoded afresh, so members the decoder does not keep never reach the store.
// The parameter is taken by value to stay alive in the coroutine while it waits.
QCoro::Task<bool> WatchSyncService::storeLocalQuitter(QuitFigures::Quitter quitter) {
  const QString json = QString::fromUtf8(QuitFigures::QuitterJson::encode(quitter));
  co_return co_await defaults().setString(kQuitterKey, json);
}

QCoro::Task<bool> WatchSyncService::storeSharedQuitter(QuitFigures::Quitter quitter) {
  // Opened once, on first use, and kept; a group store that takes no writes skips the copy.
  if (!m_appGroup) m_appGroup = std::make_unique<AppGroupStore>(m_setup.appGroupFolder);
  const QString json = QString::fromUtf8(QuitFigures::QuitterJson::encode(quitter));
  co_return co_await m_appGroup->setString(kQuitterKey, json);
}

PreferenceStore& WatchSyncService::defaults() {
  if (!m_defaults) m_defaults = std::make_unique<PreferenceStore>(m_setup.defaultsPath);
  return *m_defaults;
}

// Other states send no request and report no outcome.
void WatchSyncService::activationDidComplete(WatchActivationState state, const QString&) {
  if (state == WatchActivationState::activated) synchronizeActivated();
}

void WatchSyncService::didReceiveMessage(const QJsonObject& message,
                                         const ReplyHandler& replyHandler) {
  // The reply goes out after the handling and is empty either way, so the sender does not learn
  // whether the data were accepted.
  handleSyncDictionary(message);
  replyHandler({});
}

void WatchSyncService::didReceiveMessage(const QJsonObject& message) {
  handleSyncDictionary(message);
}

void WatchSyncService::didReceiveApplicationContext(const QJsonObject& context) {
  handleSyncDictionary(context);
}

void WatchSyncService::didReceiveUserInfo(const QJsonObject& userInfo) {
  handleSyncDictionary(userInfo);
}

#include "moc_watch_sync_service.cpp"
