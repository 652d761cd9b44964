#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// A message banner over the top of the window, above every screen, until its close button is
// pressed. It belongs to the window, not to the screen that showed it.
class OverlayToast {
 public:
  OverlayToast(QWidget* context, QString text) : m_context(context), m_text(std::move(text)) {}

  void show();

  // The banner that `show` put up (gone once closed).
  QWidget* overlayEntry() const { return m_overlayEntry; }

  static constexpr int kSlideInMs = 300;

 private:
  QPointer<QWidget> m_context;
  QString m_text;
  QPointer<QWidget> m_overlayEntry;
};
