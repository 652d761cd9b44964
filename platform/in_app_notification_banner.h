#pragma once

#include <QWidget>

class QLabel;

// A notification shown inside the app's window where the desktop has no notification service:
// a card across the top of its host, in the host's palette and direction. A click on it is a tap.
class InAppNotificationBanner : public QWidget {
  Q_OBJECT
 public:
  InAppNotificationBanner(const QString& title, const QString& body, QWidget* host);

  // Places the card across the top of the host and shows it above its siblings.
  void present();

 signals:
  void clicked();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void alignTexts();

  QLabel* m_title;
  QLabel* m_body;
};
