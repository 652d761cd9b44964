#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWidget;

// Shows and hides a widget by fading its opacity. A zero duration changes at once. Once faded
// out the widget is hidden (it takes no space and no taps), unless it keeps its place.
class OpacityFader : public QObject {
  Q_OBJECT
 public:
  enum class WhenFadedOut { hide, keepPlace };

  OpacityFader(QWidget* target, int fadeInMs, int fadeOutMs,
               WhenFadedOut whenFadedOut = WhenFadedOut::hide);

  // Makes the widget transparent and fades it in now; it keeps its place meanwhile.
  static OpacityFader* fadeInFromTransparent(QWidget* target, int fadeInMs);

  // Starts a fade towards shown or hidden; nothing when already on the way there.
  void setShown(bool shown);
  bool isShown() const { return m_shown; }
  // The opacity now, 0 to 1.
  double opacity() const;
  // The running fade (tests step it).
  QPropertyAnimation* animation() const { return m_animation; }

 private:
  void finish();

  QPointer<QWidget> m_target;
  QGraphicsOpacityEffect* m_effect;
  QPropertyAnimation* m_animation;
  int m_fadeInMs;
  int m_fadeOutMs;
  WhenFadedOut m_whenFadedOut;
  bool m_shown;
};
