#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// Plays one page transition over the navigator from pictures of the leaving and the arriving
// page, then removes itself. The stack has already changed underneath; this is only the look.
class PageTransitionOverlay : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { cupertinoSlide, zoom, fade };

  // `forward`: a push (the arriving page comes in); else a pop (the leaving page goes out).
  PageTransitionOverlay(QWidget* navigator, QPixmap leaving, QPixmap arriving, Kind kind,
                        bool forward);

  static int durationMs(Kind kind);
  Kind kind() const { return m_kind; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintSlide(QPainter& painter, double t);
  void paintZoom(QPainter& painter, double t);
  void paintFade(QPainter& painter, double t);

  QPixmap m_leaving;
  QPixmap m_arriving;
  Kind m_kind;
  bool m_forward;
  double m_progress = 0.0;
};
