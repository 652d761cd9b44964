#pragma once

#include <QColor>
#include <QGradient>
#include <QWidget>
#include <functional>
#include <optional>

// The rounded surface a widget or watch preview is drawn on: a fill that may follow the theme,
// or a gradient.
class PreviewSurface : public QWidget {
  Q_OBJECT
 public:
  using FillOf = std::function<QColor(const QWidget* widget)>;

  PreviewSurface(FillOf fill, double radius, QWidget* parent = nullptr);
  PreviewSurface(QLinearGradient gradient, double radius, QWidget* parent = nullptr);

  // The widgets' own surface: a pale grey on a light theme, a dark grey on a dark one.
  static QColor widgetColor(const QWidget* widget);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FillOf m_fill;
  std::optional<QLinearGradient> m_gradient;
  double m_radius;
};
