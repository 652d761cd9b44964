/*
 * Registers a handler that first refuses unknown methods, then calls without a file path, and
 * answers the rest. It is a coroutine, so a refusal surfaces where the returned task is awaited.
 */
#include "quitter/share/social_share_host.h"

#include <QVariantMap>

#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "quitter/share/social_share_method_channel.h"

void SocialShareHost::install() {
  NativeHost::instance().setMethodCallHandler(
      SocialShareMethodChannel::kChannel,
      [](const QString& method, const QVariant& arguments) -> QCoro::Task<QVariant> {
        if (method != "shareToTikTok" && method != "shareToFacebook" &&
            method != "shareToInstagram" && method != "shareToX") {
          throw MissingPluginException(method);
        }
        // Arguments that are not a map turn into an empty one, so they are refused by the same
        // check.
        const QVariantMap map = arguments.toMap();
        if (map.value("filePath").toString().isEmpty()) {
          throw PlatformException("INVALID_ARGUMENTS", "filePath is required");
        }
        co_return false;
      });
}
