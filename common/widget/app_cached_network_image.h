#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "common/widget/box_fit.h"

class CacheManager;
class QVariantAnimation;

struct AppCachedNetworkImageOptions {
  std::shared_ptr<CacheManager> cacheManager;  // none: the app's default
  std::function<QWidget*()> placeholder;
  std::function<QWidget*()> errorWidget;
  std::optional<BoxFit> fit;  // none: shrunk to fit, never enlarged
  std::optional<double> width;
  std::optional<double> height;
  std::chrono::milliseconds fadeInDuration{500};
  std::chrono::milliseconds fadeOutDuration{1000};
};

// A remote picture through the downloaded-image cache: the placeholder while it loads, then the
// picture fading in (500 ms) as the placeholder fades out (1000 ms); the error widget when it
// cannot be had.
class AppCachedNetworkImage : public QWidget {
  Q_OBJECT
 public:
  enum class State { loading, loaded, failed };

  using Options = AppCachedNetworkImageOptions;

  explicit AppCachedNetworkImage(QUrl imageUrl, Options options = {}, QWidget* parent = nullptr);
  ~AppCachedNetworkImage() override;

  const QUrl& imageUrl() const { return m_imageUrl; }
  State state() const { return m_state; }
  const QImage& image() const { return m_image; }

  QSize sizeHint() const override;

 signals:
  void stateChanged(AppCachedNetworkImage::State state);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void load();
  void showLoaded(const QImage& image);
  void showFailed();
  void fadeOutPlaceholder();

  QUrl m_imageUrl;
  Options m_options;
  State m_state = State::loading;
  QImage m_image;
  double m_imageOpacity = 1.0;
  QWidget* m_placeholder = nullptr;
  QWidget* m_errorWidget = nullptr;
  QVariantAnimation* m_fadeIn = nullptr;
};
