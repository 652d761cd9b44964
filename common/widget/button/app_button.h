#pragma once

#include <QAbstractButton>
#include <QMargins>
#include <functional>
#include <optional>

#include "common/theme/app_text_style.h"
#include "platform/scheduler.h"

class CircularProgressIndicator;
struct AppButtonStyle;

// What the app's buttons share: a rounded surface painted from one of the theme's button
// styles, a centred label, an optional loading indicator and long presses. A button without
// an action is disabled.
class AppButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Kind { elevated, outlined, text };
  // How a loading button shows it: the label hidden under a centred indicator, or the label
  // followed by a small indicator.
  enum class LoadingLook { overLabel, afterLabel };

  AppButton(Kind kind, const QString& text, QWidget* parent = nullptr);
  ~AppButton() override;

  void setOnPressed(std::function<void()> onPressed);
  void setOnLongPress(std::function<void()> onLongPress);
  // Around the label, inside the button's own padding.
  void setLabelPadding(const QMargins& padding);
  // The button's own padding (the style's); the default depends on the kind.
  void setButtonPadding(const QMargins& padding);
  void setCornerRadius(double radius);
  // Merged over the theme style's text style.
  void setTextStyle(const AppTextStyle& style);
  void setFillsWidth(bool fills);
  void setLoading(bool loading, LoadingLook look);
  bool isLoading() const { return m_loading; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The label as it is painted. A button narrower than its label first gives up its padding
  // down to a tight edge, then breaks the label over lines (it grows taller); only a word wider
  // than the button is cut with an ellipsis.
  QString shownLabel() const;

  // The colours the button paints with now (for tests and screenshots).
  QColor backgroundColor() const;
  QColor foregroundColor() const;

  static constexpr std::chrono::milliseconds kLongPressDelay{500};

 protected:
  // The full-width pill of the primary and secondary buttons.
  void applyPillLook(bool isLarge, std::function<void()> onPressed);
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const AppButtonStyle& style() const;
  AppTextStyle labelStyle() const;
  QFont labelFont() const;
  QRect labelRect() const;
  // Around the label at `width`: the padding, narrowed where the label needs the room.
  QMargins labelMarginsAt(int width) const;
  // The label's one-line width, rounded up.
  int labelLineWidth() const;
  // The label breaks over lines at `width` (each word fits, the whole line does not).
  bool labelWrapsAt(int width) const;
  int labelHeightAt(int width) const;
  void updateEnabled();
  void placeIndicator();
  void cancelLongPress();

  Kind m_kind;
  std::function<void()> m_onPressed;
  std::function<void()> m_onLongPress;
  QMargins m_labelPadding;
  QMargins m_buttonPadding;
  std::optional<double> m_cornerRadius;
  AppTextStyle m_textStyle;
  bool m_fillsWidth = false;
  bool m_loading = false;
  LoadingLook m_loadingLook = LoadingLook::overLabel;
  CircularProgressIndicator* m_indicator = nullptr;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_longPressTimer;
  bool m_longPressFired = false;
};
