/*
 * Lays out a wrapping title and text beside an outline button that sits inside its own theme
 * override. That override holds a copy of the surrounding theme with only the outlined button's
 * style changed. The copy is rebuilt when the box is shown, gets another parent or sees its
 * palette change, so the button follows the theme around it.
 */
#include "quitter/usecase/settings/settings_action_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "common/fonts/fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/theme_override.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_outline_button.h"

SettingsActionBox::SettingsActionBox(const QString& title, const QString& text,
                                     const QString& buttonText, const QColor& color,
                                     std::function<void()> action, QWidget* parent)
    : QWidget(parent),
      m_color(color),
      m_buttonTheme(new ThemeOverride),
      m_button(new AppOutlineButton(buttonText, std::move(action))) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(8);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  // The style is computed from the widget's theme, so only size and weight are fixed here and the
  // rest stays the theme's.
  auto* titleLabel = new ThemedTextLabel(title, [](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.titleMedium;
    style.size = 14;
    style.weight = 600;
    return style;
  });
  titleLabel->setObjectName("settings_action_box_title");
  titleLabel->setWordWrap(true);
  column->addWidget(titleLabel);
  auto* textLabel = new ThemedTextLabel(
      text, [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyMedium; });
  textLabel->setWordWrap(true);
  column->addWidget(textLabel);
  // Stretch 1 gives the texts the spare width; the button, added with 0, keeps its own.
  row->addLayout(column, 1);

  m_button->setObjectName("settings_action_box_button");
  m_button->setButtonPadding(QMargins(16, 12, 16, 12));
  m_button->setMinimumWidth(96);
  auto* buttonBox = new QVBoxLayout(m_buttonTheme);
  buttonBox->setContentsMargins(0, 0, 0, 0);
  buttonBox->addWidget(m_button);
  row->addWidget(m_buttonTheme, 0, Qt::AlignVCenter);
}

bool SettingsActionBox::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The flag keeps events that arrive while the theme is being set from starting another round.
  if (!m_applying && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
                      event->type() == QEvent::PaletteChange)) {
    applyButtonTheme();
  }
  return handled;
}

void SettingsActionBox::applyButtonTheme() {
  m_applying = true;
  // Read from the box, which lies outside the override, so each rebuild starts from the
  // surrounding theme and not from the previous copy.
  const AppThemeData& outer = AppThemeData::of(this);
  auto theme = std::make_shared<AppThemeData>(outer);
  AppButtonStyle& style = theme->outlinedButton;
  style.foregroundColor = StateColor{m_color, m_color};
  style.side = BorderSide{m_color, 1.0};
  style.backgroundColor = StateColor{outer.scaffoldBackgroundColor, outer.scaffoldBackgroundColor};
  style.elevation = 0;
  style.cornerRadius = 1000;
  // Without Poppins the family stays the one in the copied theme.
  if (const std::optional<QString> poppins = Fonts::poppins()) style.textStyle.family = *poppins;
  style.textStyle.size = 12;
  style.textStyle.weight = 600;
  m_buttonTheme->setTheme(theme);
  m_applying = false;
}

#include "moc_settings_action_box.cpp"
