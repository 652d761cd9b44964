#pragma once

#include <QString>
#include <QUrl>

// Registered by the profile feature: the address of an avatar picture at its small size.
class SmallAvatarUrlSource {
 public:
  virtual ~SmallAvatarUrlSource() = default;
  virtual QUrl smallSizeUrl(const QString& fileName) const = 0;
};
