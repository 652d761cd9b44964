#pragma once

#include <QWidget>

// A route that only triggers an action: it shows nothing and closes itself once it has been
// shown, unless it is the navigator's first page.
class AutoPopScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AutoPopScreen(QWidget* parent = nullptr);

  QSize sizeHint() const override { return {0, 0}; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool m_popScheduled = false;
};
