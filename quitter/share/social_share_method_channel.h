#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "quitter/share/social_network.h"

// Hands a picture and its text straight to a network's app through the native host
// ("com.velmora/social_share"). True when the app took it; any failure counts as false.
class SocialShareMethodChannel {
 public:
  static constexpr const char* kChannel = "com.velmora/social_share";

  QCoro::Task<bool> shareToTikTok(const QString& filePath, const QString& message) const;
  QCoro::Task<bool> shareToFacebook(const QString& filePath, const QString& message) const;
  QCoro::Task<bool> shareToInstagram(const QString& filePath, const QString& message) const;
  QCoro::Task<bool> shareToX(const QString& filePath, const QString& message) const;

  // The network's call (generic has none and answers false).
  QCoro::Task<bool> shareTo(SocialNetwork network, const QString& filePath,
                            const QString& message) const;
};
