#pragma once

#include <QWidget>
#include <functional>

class QLabel;

// One row of the settings hub: a 20-pixel icon centred in a 56-wide box, the title, an optional
// widget beside it and the chevron; a tap anywhere on the row runs the action.
class SettingsOption : public QWidget {
  Q_OBJECT
 public:
  // `glyph`: the Material icon's text (MaterialIcons::glyph).
  SettingsOption(const QString& glyph, const QString& title, std::function<void()> action,
                 QWidget* trailing = nullptr, QWidget* parent = nullptr);

  QString title() const;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyIconStyle();

  QLabel* m_icon;
  QLabel* m_title;
  std::function<void()> m_action;
  bool m_hovered = false;
};
