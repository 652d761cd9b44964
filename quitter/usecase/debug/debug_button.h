#pragma once

#include <functional>

#include "common/widget/button/app_button.h"

class QLabel;

// The developer screens' full-width raised button: its label is centred and wraps onto a second
// line (or keeps the line breaks it has) instead of being cut. Named after its label.
class DebugButton : public AppButton {
  Q_OBJECT
 public:
  DebugButton(const QString& label, std::function<void()> onPressed, QWidget* parent = nullptr);

  QString label() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyLabelColour();

  QLabel* m_label;
};
