#include "platform/desktop_notifications.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include "platform/platform_log.h"

namespace {
// A service that hangs must not hold a notification up for long.
constexpr int kDesktopCallTimeoutMs = 5000;
constexpr const char* kDefaultAction = "default";

QDBusMessage desktopCall(const char* method) {
  return QDBusMessage::createMethodCall(DesktopNotifications::kService,
                                        DesktopNotifications::kPath,
                                        DesktopNotifications::kInterface, method);
}
}  // namespace

DesktopNotifications::DesktopNotifications(std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

QDBusConnection& DesktopNotifications::bus() {
  if (!m_bus) m_bus = QDBusConnection::sessionBus();
  if (!m_listening) {
    m_listening = true;
    // Naming the service makes the bus deliver only the signals of its current owner.
    m_bus->connect(kService, kPath, kInterface, "ActionInvoked", this,
                   SLOT(onActionInvoked(uint,QString)));
    m_bus->connect(kService, kPath, kInterface, "NotificationClosed", this,
                   SLOT(onNotificationClosed(uint,uint)));
  }
  return *m_bus;
}

QCoro::Task<bool> DesktopNotifications::bodyIsMarkup() {
  if (!m_bodyMarkup) {
    QPointer<DesktopNotifications> self(this);
    QDBusPendingCall call = bus().asyncCall(desktopCall("GetCapabilities"), kDesktopCallTimeoutMs);
    co_await call;
    if (!self) co_return false;
    QDBusPendingReply<QStringList> reply = call;
    if (reply.isError()) co_return false;
    m_bodyMarkup = reply.value().contains("body-markup");
  }
  co_return *m_bodyMarkup;
}

QCoro::Task<std::optional<quint32>> DesktopNotifications::notify(
    quint32 replacesId, QString title, QString body, std::optional<QString> imagePath) {
  if (!bus().isConnected()) co_return std::nullopt;
  // Texts are shown as written, never read as markup.
  if (co_await bodyIsMarkup()) body = body.toHtmlEscaped();
  QVariantMap hints;
  if (imagePath && QFileInfo(*imagePath).size() > 0) {
    hints.insert("image-path", QUrl::fromLocalFile(*imagePath).toString());
  }
  QDBusMessage message = desktopCall("Notify");
  message << QCoreApplication::applicationName() << replacesId << QString() << title << body
          << QStringList{kDefaultAction, QStringLiteral("Open")} << hints << qint32(-1);
  QPointer<DesktopNotifications> self(this);
  QDBusPendingCall call = bus().asyncCall(message, kDesktopCallTimeoutMs);
  co_await call;
  if (!self) co_return std::nullopt;
  QDBusPendingReply<quint32> reply = call;
  if (reply.isError()) {
    qCDebug(lcPlatform) << "No desktop notification:" << reply.error().message();
    co_return std::nullopt;
  }
  m_shownBy.insert(reply.value(), reply.reply().service());
  co_return reply.value();
}

void DesktopNotifications::close(quint32 id) {
  if (!m_shownBy.remove(id)) return;
  QDBusMessage message = desktopCall("CloseNotification");
  message << id;
  bus().asyncCall(message, kDesktopCallTimeoutMs);
}

void DesktopNotifications::onActionInvoked(uint id, const QString& actionKey) {
  if (actionKey != QLatin1String(kDefaultAction)) return;
  // Ids are the service's: a click counts only on a notification of ours, from the service that
  // showed it.
  auto shown = m_shownBy.constFind(id);
  if (shown == m_shownBy.constEnd() || !calledFromDBus() || message().service() != *shown) return;
  m_shownBy.erase(shown);
  emit activated(id);
}

void DesktopNotifications::onNotificationClosed(uint id, uint) {
  auto shown = m_shownBy.constFind(id);
  if (shown == m_shownBy.constEnd() || !calledFromDBus() || message().service() != *shown) return;
  m_shownBy.erase(shown);
  emit closed(id);
}

#include "moc_desktop_notifications.cpp"
