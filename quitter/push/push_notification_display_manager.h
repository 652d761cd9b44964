#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/local_notification_centre.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/firebase_payload.h"
#include "quitter/push/mention_conversation.h"

class AppLocalizations;
class AvatarDownloader;
class IsolateLocalizations;
class PlatformWrapper;
class TimeProvider;

// Turns an accepted push message into a local notification: localised texts, the channel, the
// other user's picture and the payload that opens the right screen when tapped. Each display
// completes once the notification is handed to the centre. A picture that cannot be had leaves
// the notification without it.
class PushNotificationDisplayManager {
 public:
  static constexpr const char* kMentionKey = "mentionNotificationId";

  struct Services {
    std::shared_ptr<LocalNotificationCentre> centre;
    std::shared_ptr<IsolateLocalizations> localizations;
    std::shared_ptr<AvatarDownloader> avatars;
    std::shared_ptr<PlatformWrapper> platform;
    std::shared_ptr<TimeProvider> clock;
    // The picture address of an avatar file name.
    std::function<std::optional<QUrl>(const std::optional<QString>&)> avatarAddress;
  };

  explicit PushNotificationDisplayManager(Services services);

  // iOS: the newest mention, under its message id. Android: the whole list as one conversation
  // that each new mention replaces.
  QCoro::Task<> displayMentionNotification(QList<MentionPayload> mentions);
  QCoro::Task<> displayNewLoginNotification();
  QCoro::Task<> displayUserBannedNotification();
  QCoro::Task<> displayUserUnbannedNotification();
  QCoro::Task<> displayEmailValidatedNotification();
  QCoro::Task<> displayNewInvitationNotification(BuddyNewInvitationPayload payload);
  QCoro::Task<> displayInvitationAcceptedNotification(BuddyInvitationAcceptedPayload payload);
  QCoro::Task<> displayReportedUserBannedNotification(ReportedUserBannedPayload payload);
  QCoro::Task<> displayDebugNotification();

  // The conversation of the stored mentions (not empty), the authors' pictures downloaded.
  QCoro::Task<MentionConversation> mentionConversation(QList<MentionPayload> mentions,
                                                       QString conversationTitle) const;

 private:
  // The picture file of an avatar; none without an avatar or when the download failed.
  QCoro::Task<std::optional<QString>> picture(std::optional<QString> avatar) const;
  // An account notification (sign-in, ban, unban, e-mail, staff test): each its own, keyed by
  // the time; posted on iOS and on Android only.
  QCoro::Task<> displayAccountNotification(QString keyPrefix, QString title, QString body,
                                           std::optional<NotificationChannel> channel,
                                           std::optional<Payload> payload) const;
  // A notification with the other user's picture when there is one.
  QCoro::Task<> displayWithPicture(int id, QString title, QString body, NotificationChannel channel,
                                   std::optional<QString> avatar, Payload payload) const;

  Services m_services;
};
