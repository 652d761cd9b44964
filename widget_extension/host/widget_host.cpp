#include "widget_extension/host/widget_host.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/app_paths.h"
#include "platform/time_provider.h"
#include "widget_extension/host/widget_renderer.h"

namespace {

const WidgetConfiguration* configurationOf(const QList<WidgetConfiguration>& bundle,
                                           const QString& kind) {
  for (const WidgetConfiguration& configuration : bundle) {
    if (configuration.kind == kind) return &configuration;
  }
  return nullptr;
}

// The user's alone, like the rest of the home, whatever the umask or an older copy's mode.
bool writeWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

WidgetHost::WidgetHost(Setup setup, QObject* parent) : QObject(parent), m_setup(std::move(setup)) {
  for (const WidgetPlacement& placement : m_setup.placements) {
    if (const WidgetConfiguration* configuration =
            configurationOf(m_setup.bundle, placement.kind)) {
      m_placed.append(Placed{placement, *configuration, {}, 0, 0, 0, {}});
    }
  }
}

WidgetHost::~WidgetHost() {
  *m_alive = false;
  for (const Placed& placed : m_placed) {
    if (placed.nextRender) m_setup.scheduler->cancel(placed.nextRender);
  }
}

QStringList WidgetHost::refusedPlacements(const QList<WidgetConfiguration>& bundle,
                                          const QList<WidgetPlacement>& placements) {
  QStringList refused;
  for (const WidgetPlacement& placement : placements) {
    const WidgetConfiguration* configuration = configurationOf(bundle, placement.kind);
    if (!configuration) {
      refused.append(QStringLiteral("no widget of the kind \"%1\"").arg(placement.kind));
    } else if (!configuration->supportedFamilies.contains(placement.family)) {
      refused.append(QStringLiteral("\"%1\" cannot be placed as %2 on this system")
                         .arg(placement.kind, WidgetFamilies::name(placement.family)));
    }
  }
  return refused;
}

QList<WidgetPlacement> WidgetHost::everyPlacement(const QList<WidgetConfiguration>& bundle) {
  QList<WidgetPlacement> placements;
  for (const WidgetConfiguration& configuration : bundle) {
    for (WidgetFamily family : configuration.supportedFamilies) {
      placements.append(WidgetPlacement{configuration.kind, family});
    }
  }
  return placements;
}

QString WidgetHost::fileStem(const WidgetPlacement& placement) {
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]"));
  return QString(placement.kind).replace(unsafe, QStringLiteral("_")) + "-" +
         WidgetFamilies::name(placement.family);
}

void WidgetHost::start() {
  for (int index = 0; index < m_placed.size(); ++index) requestTimeline(index);
}

void WidgetHost::reloadAllTimelines() { start(); }

void WidgetHost::requestTimeline(int index) {
  Placed& placed = m_placed[index];
  const quint64 request = ++placed.requested;
  placed.lastRequest = m_setup.clock->now();
  const QPointer<WidgetHost> self(this);
  const std::shared_ptr<bool> alive = m_alive;
  placed.configuration.provider->getTimeline([self, alive, index, request](Timeline timeline) {
    if (*alive && self) self->takeTimeline(index, request, std::move(timeline));
  });
}

void WidgetHost::takeTimeline(int index, quint64 request, Timeline timeline) {
  Placed& placed = m_placed[index];
  if (request < placed.shown) return;
  placed.shown = request;
  placed.timeline = std::move(timeline);
  advance(index);
}

void WidgetHost::advance(int index) {
  Placed& placed = m_placed[index];
  if (placed.nextRender) m_setup.scheduler->cancel(placed.nextRender);
  placed.nextRender = 0;
  const auto& entries = placed.timeline.entries;
  if (entries.empty()) return;
  const QDateTime now = m_setup.clock->now();
  // The entry whose date has come most recently; the first while none has.
  auto current = entries.begin();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if ((*it)->date() <= now) current = it;
  }
  write(placed, **current);
  const auto next = current + 1;
  if (next != entries.end()) {
    const auto delay = std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo((*next)->date())));
    placed.nextRender = m_setup.scheduler->schedule(delay, [this, index] { advance(index); });
    return;
  }
  if (placed.timeline.policy != Timeline::ReloadPolicy::atEnd) return;
  // The last entry is showing: a new timeline once its date has passed, not sooner than the
  // least time after the last request.
  const QDateTime due = std::max(
      (*current)->date(),
      placed.lastRequest.addSecs(
          std::chrono::duration_cast<std::chrono::seconds>(kLeastTimeBetweenEndReloads).count()));
  const auto delay = std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(due)));
  placed.nextRender = m_setup.scheduler->schedule(delay, [this, index] {
    m_placed[index].nextRender = 0;
    requestTimeline(index);
  });
}

void WidgetHost::write(const Placed& placed, const TimelineEntry& entry) {
  WidgetEnvironment environment = m_setup.environment;
  environment.family = placed.placement.family;
  const auto rendering =
      WidgetRenderer::render(placed.configuration, entry, environment, m_setup.platform);
  const QString stem = QDir(m_setup.outputFolder).filePath(fileStem(placed.placement));
  if (!rendering) {
    emit renderFailed(placed.placement, QStringLiteral("the picture would be too large"));
    return;
  }
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    rendering->image.save(&buffer, "PNG");
  }
  const QJsonObject texts{{"kind", placed.placement.kind},
                          {"family", WidgetFamilies::name(placed.placement.family)},
                          {"date", entry.date().toUTC().toString(Qt::ISODateWithMs)},
                          {"systemVersion", environment.systemVersion.toString()},
                          {"displayScale", environment.displayScale},
                          {"accented", environment.accented},
                          {"texts", QJsonArray::fromStringList(rendering->texts)}};
  if (!QFileInfo(AppPaths::privateFolder(m_setup.outputFolder)).isDir() ||
      !writeWholeFile(stem + ".png", png) ||
      !writeWholeFile(stem + ".json", QJsonDocument(texts).toJson())) {
    emit renderFailed(placed.placement, QStringLiteral("%1 cannot be written").arg(stem));
    return;
  }
  emit rendered(placed.placement, stem + ".png");
}

#include "moc_widget_host.cpp"
