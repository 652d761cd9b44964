#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The addresses under which the back end serves a member's avatar file: full size, small
// (256, scaled) and cut to a circle. A value that already is such an address is reduced to its
// file name first. No file: no address.
class AvatarUrlGenerator {
 public:
  // The back end's base address as the app's client has it ($VELMORA_API_BASE).
  AvatarUrlGenerator();
  explicit AvatarUrlGenerator(QString apiBase);

  std::optional<QUrl> fullSizeUrl(const std::optional<QString>& file) const;
  std::optional<QUrl> smallSizeUrl(const std::optional<QString>& file) const;
  std::optional<QUrl> circleCuttedUrl(const std::optional<QString>& file) const;

  // The file name of a picture address of this back end ("file" of its query); anything else
  // as it is.
  QString clean(const QString& file) const;

 private:
  std::optional<QUrl> address(const std::optional<QString>& file,
                              const std::optional<QString>& shape) const;

  QString m_apiBase;
};
