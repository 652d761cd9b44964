#pragma once

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/push/avatar_downloader.h"
#include "quitter/push/isolate_localizations.h"
#include "quitter/push/mention_notification_database.h"
#include "quitter/push/preference_push_community_state.h"
#include "quitter/push/push_message_handler.h"
#include "quitter/push/push_notification_display_manager.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/push/visible_community_tab.h"
#include "testing/common/backend_test.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/virtual_clock.h"

// The push handler over real stores in a home of its own, a recording notification centre and a
// back end that serves avatar pictures: "lynx.png" and "otter.png" are pictures, any other
// name answers 404.
class PushServicesTest : public BackendTest {
 protected:
  static constexpr qint64 kSignedInUserId = 77;

  void SetUp() override {
    BackendTest::SetUp();
    ServiceRegistry::instance().registerSingleton<PlatformWrapper>(platform);
    platform->overrideWrappedPlatform(WrappedPlatform::iOS);
    backend.addRoute("users/picture", "GET", FakeBackend::Access::anyone,
                     [](const FakeBackend::Request& request, FakeBackend::Session*) {
                       const QString file = request.queryValue("file").value_or("");
                       if (file != "lynx.png" && file != "otter.png") {
                         return FakeBackend::Reply{404, "no such picture", {}};
                       }
                       return FakeBackend::Reply{200, pictureBytes(), {{"Content-Type", "image/png"}}};
                     });
    centre->clock = clock;
  }

  static QByteArray pictureBytes() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }

  void signInAs(qint64 userId) {
    signIn();
    session->signedInUserId = QString::number(userId);
  }

  static RemoteMessage messageOf(const QJsonObject& json) {
    return RemoteMessage{
        {{"message", QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact))}}};
  }

  static QJsonObject mentionJson(const QString& nick, const QString& text,
                                 const std::optional<QString>& avatar = std::nullopt,
                                 qint64 target = kSignedInUserId, qint64 messageId = 501) {
    QJsonObject json{{"messageType", "mention"}, {"targetUserId", target}, {"i", messageId},
                     {"f", nick},               {"t", text},               {"l", "es"},
                     {"w", qint64(1735732800000)}};
    if (avatar) json.insert("a", *avatar);
    return json;
  }

  std::shared_ptr<PreferenceStore> preferences() {
    if (!m_preferences) {
      m_preferences = std::make_shared<PreferenceStore>(m_home.path() + "/preferences.sqlite");
    }
    return m_preferences;
  }

  std::shared_ptr<PushNotificationDisplayManager> display() {
    if (!m_display) {
      const QString base = backend.baseAddress();
      const QString temporary = m_home.path() + "/tmp";
      m_display = std::make_shared<PushNotificationDisplayManager>(
          PushNotificationDisplayManager::Services{
              shownBy ? shownBy : centre,
              std::make_shared<IsolateLocalizations>(
                  [this]() -> QCoro::Task<Locale> { co_return appLocale; }),
              std::make_shared<AvatarDownloader>(
                  [temporary]() -> QCoro::Task<QString> { co_return temporary; }),
              platform, clock,
              [base](const std::optional<QString>& avatar) {
                return AvatarDownloader::circleCuttedUrl(base, avatar);
              }});
    }
    return m_display;
  }

  std::shared_ptr<PushMessageHandler> handler() {
    if (!m_handler) {
      m_handler = std::make_shared<PushMessageHandler>(PushMessageHandler::Services{
          session, community(), mentions(), display(), [this]() -> QCoro::Task<> {
            ++backgroundNotificationStarts;
            co_return;
          }});
    }
    return m_handler;
  }

  std::shared_ptr<PreferencePushCommunityState> community() {
    if (!m_community) {
      m_community = std::make_shared<PreferencePushCommunityState>(preferences(), unseen(), centre,
                                                                   visibleTab);
    }
    return m_community;
  }
  // The chat tab of `room` on screen.
  void openChatTab(const QString& room) {
    visibleTab->tab = CommunityScreenType::chat;
    visibleTab->selectedRoomCode = [room]() -> std::optional<QString> { return room; };
  }
  std::shared_ptr<UnseenMentionsDatabase> unseen() {
    if (!m_unseen) m_unseen = std::make_shared<UnseenMentionsDatabase>(preferences());
    return m_unseen;
  }
  std::shared_ptr<MentionNotificationDatabase> mentions() {
    if (!m_mentions) m_mentions = std::make_shared<MentionNotificationDatabase>(preferences());
    return m_mentions;
  }

  std::shared_ptr<VisibleCommunityTab> visibleTab = std::make_shared<VisibleCommunityTab>();
  QTemporaryDir m_home;
  Locale appLocale{"en", {}, {}};
  int backgroundNotificationStarts = 0;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeLocalNotificationCentre> centre =
      std::make_shared<FakeLocalNotificationCentre>();
  // The centre the notifications go to, when not the recording one.
  std::shared_ptr<LocalNotificationCentre> shownBy;

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
  std::shared_ptr<PushNotificationDisplayManager> m_display;
  std::shared_ptr<PushMessageHandler> m_handler;
  std::shared_ptr<PreferencePushCommunityState> m_community;
  std::shared_ptr<UnseenMentionsDatabase> m_unseen;
  std::shared_ptr<MentionNotificationDatabase> m_mentions;
};
