#pragma once

#include <QCoro/QCoroTask>
#include <QSizeF>
#include <memory>

class QPainter;
class QSvgRenderer;

// A loaded vector picture with its own size.
struct PictureInfo {
  std::shared_ptr<QSvgRenderer> renderer;
  QSizeF size;

  // From SVG bytes; throws std::invalid_argument when they are no picture.
  static PictureInfo fromBytes(const QByteArray& bytes);
  // From the asset cache (`vecAssetPath` names the file actually read); throws AssetNotFound.
  static PictureInfo fromVecAsset(const QString& vecAssetPath);

  // Draws the picture as large as fits in `area` keeping its proportions, centred ("contain").
  // An empty picture draws nothing.
  void paintContained(QPainter& painter, const QSizeF& area) const;
};

// The picture of an SVG asset (read as its ".vec" file); throws AssetNotFound.
QCoro::Task<PictureInfo> loadSvgPictureInfo(const QString& asset);
