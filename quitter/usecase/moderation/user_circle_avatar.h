#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "quitter/usecase/moderation/circle_picture.h"

// A member's avatar as the back end serves it ("users/picture" at size 256), or the product's
// empty avatar when the member has none.
class UserCircleAvatar : public CirclePicture {
  Q_OBJECT
 public:
  UserCircleAvatar(double diameter, const std::optional<QString>& avatar,
                   QWidget* parent = nullptr);

  // `baseAddress` is the back end's, e.g. "https://host/velmora-server"; the file name is
  // query-encoded, so nothing in it reaches another parameter or the path.
  static QUrl pictureUrl(const QString& baseAddress, const std::optional<QString>& avatar);
};
