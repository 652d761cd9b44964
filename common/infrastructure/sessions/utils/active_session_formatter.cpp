#include "common/infrastructure/sessions/utils/active_session_formatter.h"

#include <QStringList>

#include "common/utils/human_readable_time_formatter.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {
// Material Icons code points.
constexpr char16_t kPhoneAndroid = 0xE4A3;
constexpr char16_t kTablet = 0xE63F;
constexpr char16_t kPhoneIphone = 0xE4AA;
constexpr char16_t kWeb = 0xE6DD;
constexpr char16_t kDevices = 0xE1CB;

constexpr qint64 kNewSessionSeconds = 12 * 60 * 60;
}  // namespace

ActiveSessionFormatter::ActiveSessionFormatter(ActiveSession session)
    : m_session(std::move(session)) {}

QString ActiveSessionFormatter::formatDate(const AppLocalizations& localizations) const {
  return HumanReadableTimeFormatter().format(localizations, m_session.lastUseDate.toLocalTime());
}

std::optional<QString> ActiveSessionFormatter::formatLocation() const {
  const auto& city = m_session.locationCity;
  const auto& region = m_session.locationRegion;
  const auto& country = m_session.locationCountry;
  QStringList parts;
  if (city && region) {
    parts << *city;
    if (*city != *region) parts << *region;
  } else if (region) {
    parts << *region;
  }
  // An unknown country is left out rather than shown as a word.
  if (country) parts << *country;
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(", ");
}

QChar ActiveSessionFormatter::getDeviceIcon() const {
  const QString os = m_session.os.toLower();
  if (os == "a") return QChar(kPhoneAndroid);
  if (os == "i") {
    return QChar(m_session.deviceName.toLower().contains("ipad") ? kTablet : kPhoneIphone);
  }
  if (os == "w") return QChar(kWeb);
  return QChar(kDevices);
}

bool ActiveSessionFormatter::isNewSession() const {
  const QDateTime now = getIt<TimeProvider>()->now();
  return m_session.creationDate > now.addSecs(-kNewSessionSeconds);
}
