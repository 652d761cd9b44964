#pragma once

#include <QLabel>
#include <QMetaObject>
#include <functional>

#include "common/theme/app_text_style.h"

class QFont;

// A text in a style of the theme. The style is read from the theme that applies where the text
// sits, so it follows theme, text scale and layout direction changes; unset fields come from the
// theme's body style.
class AppText : public QLabel {
  Q_OBJECT
 public:
  using StyleOf = std::function<AppTextStyle(const QWidget*)>;

  explicit AppText(const QString& text = {}, StyleOf style = {}, QWidget* parent = nullptr);

  void setStyle(StyleOf style);
  // The style as it applies now.
  AppTextStyle resolvedStyle() const;

  // The font and colour of `style` (over the theme's body style) where `widget` sits.
  static AppTextStyle resolve(const QWidget* widget, const AppTextStyle& style);
  static QFont fontOf(const QWidget* widget, const AppTextStyle& style);

 protected:
  bool event(QEvent* event) override;

 private:
  void applyStyle();

  StyleOf m_style;
  QMetaObject::Connection m_scopeConnection;
};
