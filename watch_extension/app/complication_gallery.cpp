#include "watch_extension/app/complication_gallery.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "watch_extension/app/complication_renderer.h"
#include "watch_extension/interface/complication_controller.h"

namespace {

QJsonArray complicationRowsJson(const ComplicationTemplate& complicationTemplate) {
  QJsonArray rows;
  for (const QStringList& row : complicationTemplate.rows) rows.append(QJsonArray::fromStringList(row));
  return rows;
}

}  // namespace

QString ComplicationGallery::write(const ComplicationController& controller, const QString& folder,
                                   double scale, Qt::LayoutDirection direction) {
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make the folder %1").arg(folder);
  QJsonObject listing;
  for (const ComplicationFamily family : ComplicationFamilies::all()) {
    const QString name = ComplicationFamilies::name(family);
    const auto entry = controller.getCurrentTimelineEntry(family);
    const auto sample = controller.getLocalizableSampleTemplate(family);
    if (!entry || !sample) {
      listing.insert(name, QJsonValue::Null);
      continue;
    }
    const QImage current =
        ComplicationRenderer::render(family, entry->complicationTemplate, false, scale, direction);
    const QImage sampled = ComplicationRenderer::render(family, *sample, true, scale, direction);
    if (!current.save(QDir(folder).filePath(name + ".png")) ||
        !sampled.save(QDir(folder).filePath(name + "-sample.png"))) {
      return QStringLiteral("cannot write the pictures of %1 in %2").arg(name, folder);
    }
    listing.insert(name, QJsonObject{{"current", complicationRowsJson(entry->complicationTemplate)},
                                     {"sample", complicationRowsJson(*sample)},
                                     {"image", entry->complicationTemplate.imageName}});
  }
  QSaveFile file(QDir(folder).filePath("complications.json"));
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write complications.json");
  file.write(QJsonDocument(listing).toJson());
  if (!file.commit()) return QStringLiteral("cannot write complications.json");
  return {};
}
