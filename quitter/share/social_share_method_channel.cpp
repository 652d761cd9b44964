/*
 * Turns a share request into one call on the native channel and reduces the outcome to true or
 * false. The network methods differ only in the channel method and the label used in the log, and
 * shareTo() picks among them. invokeSocialShare() does the common work and logs standard
 * exceptions itself, so callers see those as false.
 */
#include "quitter/share/social_share_method_channel.h"

#include <QVariantMap>

#include "platform/method_channel.h"
#include "platform/platform_exception.h"
#include "quitter/share/quitter_share_log.h"

namespace {

// The strings are taken by value because the coroutine suspends while it waits for the answer. Its
// own copies stay valid even when the caller's strings, among them temporaries made from literals,
// are already gone.
QCoro::Task<bool> invokeSocialShare(QString method, QString networkLabel, QString filePath,
                                    QString message) {
  try {
    QVariantMap arguments;
    arguments.insert(QStringLiteral("filePath"), filePath);
    arguments.insert(QStringLiteral("message"), message);
    const MethodChannel channel(QString::fromUtf8(SocialShareMethodChannel::kChannel));
    const QVariant answer = co_await channel.invokeMethod(method, arguments);
    // Only an answer that really is a boolean counts. toBool() alone would also accept the number
    // 1 or a text such as "yes".
    co_return answer.typeId() == QMetaType::Bool && answer.toBool();
  } catch (const PlatformException& e) {
    qCWarning(lcQuitterShare).noquote() << "Error sharing to " + networkLabel + ": " + e.what();
  } catch (const std::exception& e) {
    qCWarning(lcQuitterShare).noquote()
        << "Unexpected error sharing to " + networkLabel + ": " + e.what();
  }
  // Both handlers end up here, so a failed call looks to the caller just like an app that did not
  // take the picture.
  co_return false;
}

}  // namespace

QCoro::Task<bool> SocialShareMethodChannel::shareToTikTok(const QString& filePath,
                                                          const QString& message) const {
  return invokeSocialShare("shareToTikTok", "TikTok", filePath, message);
}

QCoro::Task<bool> SocialShareMethodChannel::shareToFacebook(const QString& filePath,
                                                            const QString& message) const {
  return invokeSocialShare("shareToFacebook", "Facebook", filePath, message);
}

QCoro::Task<bool> SocialShareMethodChannel::shareToInstagram(const QString& filePath,
                                                             const QString& message) const {
  return invokeSocialShare("shareToInstagram", "Instagram", filePath, message);
}

QCoro::Task<bool> SocialShareMethodChannel::shareToX(const QString& filePath,
                                                     const QString& message) const {
  return invokeSocialShare("shareToX", "X", filePath, message);
}

QCoro::Task<bool> SocialShareMethodChannel::shareTo(SocialNetwork network, const QString& filePath,
                                                    const QString& message) const {
  switch (network) {
    case SocialNetwork::tiktok: return shareToTikTok(filePath, message);
    case SocialNetwork::facebook: return shareToFacebook(filePath, message);
    case SocialNetwork::instagram: return shareToInstagram(filePath, message);
    case SocialNetwork::x: return shareToX(filePath, message);
    case SocialNetwork::generic: break;
  }
  // shareTo() is not a coroutine itself but passes on the chosen method's task, so the generic
  // case needs a task that yields false. The lambda captures nothing, so the task does not depend
  // on the lambda object still existing.
  return []() -> QCoro::Task<bool> { co_return false; }();
}
