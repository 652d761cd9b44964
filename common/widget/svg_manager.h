#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

struct PictureInfo;

// SVG assets outside the widget tree: warming the shared asset cache before a screen opens,
// and turning an asset into a PNG picture (for notification images).
class SvgManager {
 public:
  static constexpr int kPngWidth = 1000;
  static constexpr int kPngHeight = 500;

  // Loads the asset's bytes into the shared cache; any failure is swallowed.
  QCoro::Task<> precachePicture(const QString& asset);
  // PNG bytes of the asset drawn "contain" and centred on a white 1000 × 500 picture; throws
  // when the asset is missing or the PNG cannot be made.
  QCoro::Task<QByteArray> renderToPng(const QString& asset);
  // The same for a picture at hand, with `texts` in the PNG's text chunks. Safe on a worker
  // thread when the picture was made there.
  static QByteArray renderPictureToPng(const PictureInfo& picture,
                                       const QMap<QByteArray, QByteArray>& texts = {});
};
