#include "platform/phone_watch_host.h"

#include <QDate>
#include <QRegularExpression>

#include "platform/detached_task.h"
#include "platform/phone_watch_session.h"
#include "platform/preference_store.h"

namespace {

const QString kQuitterJsonStringKey = QStringLiteral("quitterJsonString");

// A calendar day written "yyyy-MM-dd", nothing else.
bool isOpenDate(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  return form.match(text).hasMatch() &&
         QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

}  // namespace

PhoneWatchHost::PhoneWatchHost(std::shared_ptr<PhoneWatchSession> session,
                               std::function<std::optional<QString>()> publishedQuitter,
                               std::shared_ptr<PreferenceStore> preferences)
    : m_session(std::move(session)),
      m_publishedQuitter(std::move(publishedQuitter)),
      m_preferences(std::move(preferences)) {}

void PhoneWatchHost::install() {
  m_session->setMessageHandler([this](const QJsonObject& message) { return answer(message); });
}

QJsonObject PhoneWatchHost::answer(const QJsonObject& message) {
  if (!message.contains("updateRequest")) return {};
  const QJsonValue openDate = message.value(kOpenDateKey);
  if (openDate.isString() && isOpenDate(openDate.toString())) {
    runDetached(m_preferences->setString(kOpenDateKey, openDate.toString()),
                "Noting the watch app's open day");
  }
  const std::optional<QString> quitter = m_publishedQuitter();
  if (!quitter || quitter->isEmpty()) return {};
  return {{kQuitterJsonStringKey, *quitter}};
}

void PhoneWatchHost::pushQuitter(const QString& quitterJson) {
  if (quitterJson.isEmpty()) {
    m_session->updateApplicationContext({});
    return;
  }
  const QJsonObject update{{kQuitterJsonStringKey, quitterJson}};
  m_session->updateApplicationContext(update);
  if (m_session->isReachable()) m_session->sendMessage(update);
}
