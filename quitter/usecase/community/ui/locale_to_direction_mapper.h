#pragma once

#include <Qt>

class QString;

// The direction a message is laid out in: that of the room it was written in.
class LocaleToDirectionMapper {
 public:
  static Qt::LayoutDirection map(const QString& roomCode);
};
