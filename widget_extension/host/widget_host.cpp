/*
 * Keeps one record per placed widget and moves it through a cycle: requestTimelines asks the
 * provider, takeTimeline stores the answer, advance writes the current entry and may schedule a
 * timer, which leads to advance again or, at the timeline's end, through reloadEnded to a new
 * request. The constructor fills m_placed and nothing resizes it afterwards, so timers and
 * completions can carry a record's index. A provider may answer inside getTimeline or later;
 * request numbers and m_alive sort out the answers that come too late.
 */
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
  // The bytes go to a temporary file that commit renames over the old one, so a reader finds
  // either the old file or the new one whole. The permissions are set before any byte is written.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

WidgetHost::WidgetHost(Setup setup, QObject* parent) : QObject(parent), m_setup(std::move(setup)) {
  // Reads m_setup, as `setup` has been moved from. A placement of an unknown kind is skipped
  // without a word and its family is not checked, so callers run refusedPlacements first.
  for (const WidgetPlacement& placement : m_setup.placements) {
    if (const WidgetConfiguration* configuration =
            configurationOf(m_setup.bundle, placement.kind)) {
      m_placed.append(Placed{placement, *configuration, {}, 0, 0, 0, {}, {}});
    }
  }
}

WidgetHost::~WidgetHost() {
  *m_alive = false;
  // Timers hold a bare `this`, so pending ones must be cancelled here; the scheduler is shared and
  // may outlive the host. An id of 0 means that none is pending.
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

// Dots and slashes are among the characters replaced, so a kind cannot name another folder:
// "../x/y" as systemSmall becomes "___x_y-systemSmall".
QString WidgetHost::fileStem(const WidgetPlacement& placement) {
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]"));
  return QString(placement.kind).replace(unsafe, QStringLiteral("_")) + "-" +
         WidgetFamilies::name(placement.family);
}

void WidgetHost::start() {
  QList<int> every;
  for (int index = 0; index < m_placed.size(); ++index) every.append(index);
  requestTimelines(every);
}

void WidgetHost::reloadAllTimelines() { start(); }

// Takes the first index left, gathers the indices with the same provider into one request, and
// repeats with the rest. With placements 0 and 1 on one provider and 2 on another, getTimeline is
// called twice.
void WidgetHost::requestTimelines(const QList<int>& indices) {
  QList<int> left = indices;
  while (!left.isEmpty()) {
    const std::shared_ptr<const TimelineProvider> provider =
        m_placed[left.first()].configuration.provider;
    QList<std::pair<int, quint64>> requests;
    for (auto it = left.begin(); it != left.end();) {
      Placed& placed = m_placed[*it];
      if (placed.configuration.provider != provider) {
        ++it;
        continue;
      }
      // The number is raised and the time noted before getTimeline is called, because the provider
      // may answer inside that call, and advance then reads lastRequest.
      requests.append({*it, ++placed.requested});
      placed.lastRequest = m_setup.clock->now();
      it = left.erase(it);
    }
    const QPointer<WidgetHost> self(this);
    const std::shared_ptr<bool> alive = m_alive;
    provider->getTimeline([self, alive, requests](Timeline timeline) {
      if (!*alive || !self) return;
      for (const auto& [index, request] : requests) self->takeTimeline(index, request, timeline);
    });
  }
}

// Runs when the timer of `index` fires. Records of the same provider due no later join in, and
// their timers are cancelled so that they do not ask a second time. The due date is copied first,
// because the loop clears the record it comes from.
void WidgetHost::reloadEnded(int index) {
  // Timers may fire a little early: the ended placement's own due date is the measure.
  const QDateTime due = m_placed[index].reloadDue;
  QList<int> ended;
  for (int other = 0; other < m_placed.size(); ++other) {
    Placed& placed = m_placed[other];
    if (placed.configuration.provider != m_placed[index].configuration.provider ||
        !placed.reloadDue.isValid() || placed.reloadDue > due) {
      continue;
    }
    if (other != index) m_setup.scheduler->cancel(placed.nextRender);
    placed.nextRender = 0;
    placed.reloadDue = QDateTime();
    ended.append(other);
  }
  requestTimelines(ended);
}

void WidgetHost::takeTimeline(int index, quint64 request, Timeline timeline) {
  Placed& placed = m_placed[index];
  // With requests 1 and 2 out, an answer to 2 sets `shown` to 2, and an answer to 1 arriving later
  // is dropped.
  if (request < placed.shown) return;
  placed.shown = request;
  placed.timeline = std::move(timeline);
  advance(index);
}

// Drops any pending timer first, so a record does not end up with two. The current entry is
// searched anew on each call, so entries whose dates passed in the meantime are skipped rather
// than drawn one after another.
void WidgetHost::advance(int index) {
  Placed& placed = m_placed[index];
  if (placed.nextRender) m_setup.scheduler->cancel(placed.nextRender);
  placed.nextRender = 0;
  placed.reloadDue = QDateTime();
  const auto& entries = placed.timeline.entries;
  // An empty timeline draws and schedules nothing: files already written stay as they are until a
  // reload is asked for.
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
  // An only entry dated 10:00 and requested at 10:00 is due at 10:05; a last entry dated 13:00
  // from the same request is due at 13:00.
  const auto delay = std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(due)));
  placed.reloadDue = due;
  placed.nextRender = m_setup.scheduler->schedule(delay, [this, index] { reloadEnded(index); });
}

// Ends with one signal on every path, rendered or renderFailed, which is what main counts with
// --once.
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
