#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "common/widget/picture_info.h"

// Paints `color` over the picture's shapes with the given blend (source-in: the shapes take the
// colour, keeping their coverage).
struct SvgColorFilter {
  QColor color;
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceIn;
};

struct AppSvgOptions {
  std::optional<double> width;
  std::optional<double> height;
  std::optional<SvgColorFilter> colorFilter;
  QString semanticsLabel;
  bool excludeFromSemantics = false;
};

// An SVG asset, drawn "contain" and centred in its box, clipped to it, never mirrored. Its
// bytes come from the shared asset cache, so many widgets of one asset read it once.
class AppSvg : public QWidget {
  Q_OBJECT
 public:
  using Options = AppSvgOptions;

  // The file every SVG asset is read from: its path plus ".vec".
  static QString vecAssetPath(const QString& asset);
  // The widget of an SVG asset path (e.g. "packages/common/assets/home/heart.svg").
  static AppSvg* asset(const QString& asset, Options options = {}, QWidget* parent = nullptr);

  AppSvg(QString assetPath, Options options, QWidget* parent = nullptr);

  const QString& assetPath() const { return m_assetPath; }
  const Options& options() const { return m_options; }
  // False when the asset could not be read (nothing is drawn).
  bool isLoaded() const { return m_picture.has_value(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_assetPath;
  Options m_options;
  std::optional<PictureInfo> m_picture;
};
