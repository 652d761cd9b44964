#include "common/infrastructure/sessions/model/active_session.h"

namespace {
QString orNull(const std::optional<QString>& text) { return text.value_or(QStringLiteral("null")); }
}  // namespace

QString ActiveSession::toString() const {
  return "ActiveSession{jwtId: " + jwtId +
         ", creationDate: " + creationDate.toString(Qt::ISODateWithMs) +
         ", lastUseDate: " + lastUseDate.toString(Qt::ISODateWithMs) +
         ", deviceName: " + deviceName + ", os: " + os +
         ", locationCountry: " + orNull(locationCountry) +
         ", locationCity: " + orNull(locationCity) +
         ", locationRegion: " + orNull(locationRegion) +
         ", currentDevice: " + (currentDevice ? "true" : "false") + "}";
}
