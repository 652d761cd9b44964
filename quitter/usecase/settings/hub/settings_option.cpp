/*
 * Lays out one tappable settings row and keeps its icon in the theme's primary colour. The static
 * row() builds the content for the base class constructor, and the icon and title are then found
 * again by object name. The title takes its style from the theme through a function, whereas the
 * icon is a plain label that applyIconStyle() has to restyle, once at construction and again on
 * palette or style changes.
 */
#include "quitter/usecase/settings/hub/settings_option.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "common/fonts/material_icons.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/app_navigate_next_icon.h"

namespace {
constexpr int kSettingsOptionIconBox = 56;
constexpr int kSettingsOptionIconSize = 20;
}  // namespace

SettingsOption::SettingsOption(const QString& glyph, const QString& title,
                               std::function<void()> action, QWidget* trailing, QWidget* parent)
    : SettingsInkWell(row(glyph, title, trailing), std::move(action), parent),
      m_icon(findChild<QLabel*>("settings_option_icon")),
      m_title(findChild<QLabel*>("settings_option_title")) {
  applyIconStyle();
}

QWidget* SettingsOption::row(const QString& glyph, const QString& title, QWidget* trailing) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 8, 16, 8);
  row->setSpacing(0);
  auto* icon = new QLabel(glyph);
  // The constructor looks the label up by this name, so the two strings must stay the same; the
  // title's name works likewise.
  icon->setObjectName("settings_option_icon");
  icon->setFixedWidth(kSettingsOptionIconBox);
  icon->setAlignment(Qt::AlignCenter);
  row->addWidget(icon);
  auto* label = new ThemedTextLabel(
      title, [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyLarge; });
  label->setObjectName("settings_option_title");
  label->setWordWrap(true);
  // Only one widget gets the spare width: the title when it stands alone, otherwise the trailing
  // widget.
  row->addWidget(label, trailing ? 0 : 1);
  if (trailing) {
    row->addSpacing(8);
    row->addWidget(trailing, 1);
  }
  row->addSpacing(8);
  row->addWidget(new AppNavigateNextIcon, 0, Qt::AlignVCenter);
  return content;
}

QString SettingsOption::title() const { return m_title->text(); }

void SettingsOption::changeEvent(QEvent* event) {
  SettingsInkWell::changeEvent(event);
  // Restyling changes the font and palette of the child label, not of this row, so it does not
  // lead back into this handler.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
    applyIconStyle();
  }
}

void SettingsOption::applyIconStyle() {
  QFont font(MaterialIcons::family());
  font.setPixelSize(kSettingsOptionIconSize);
  m_icon->setFont(font);
  QPalette palette = m_icon->palette();
  palette.setColor(QPalette::WindowText, AppThemeData::of(this).colorScheme.primary);
  m_icon->setPalette(palette);
}

#include "moc_settings_option.cpp"
