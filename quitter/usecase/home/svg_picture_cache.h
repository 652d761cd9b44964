#pragma once

#include <QString>
#include <map>
#include <memory>

class QSvgRenderer;

// The parsed pictures one widget paints again and again: each asset is read once. An asset
// that cannot be read gives an invalid renderer, which draws nothing.
class SvgPictureCache {
 public:
  QSvgRenderer* get(const QString& asset);

 private:
  std::map<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
};
