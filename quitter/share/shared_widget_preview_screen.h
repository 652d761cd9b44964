#pragma once

#include <QWidget>
#include <functional>

// The rendered picture full screen on dark grey, with the share button below it. A tap anywhere
// else closes the page; only the button shares.
class SharedWidgetPreviewScreen : public QWidget {
  Q_OBJECT
 public:
  SharedWidgetPreviewScreen(const QString& imagePath, std::function<void()> onShare,
                            QWidget* parent = nullptr);
  // The page a route opens: its button hands the picture and the text to the share sheet.
  static SharedWidgetPreviewScreen* sharing(const QString& imagePath, const QString& text);

  static constexpr QRgb kBackground = 0xFF272727;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
