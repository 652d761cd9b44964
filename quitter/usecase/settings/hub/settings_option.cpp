#include "quitter/usecase/settings/hub/settings_option.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
    : QWidget(parent), m_icon(new QLabel(glyph)), m_action(std::move(action)) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 8, 16, 8);
  row->setSpacing(0);
  m_icon->setFixedWidth(kSettingsOptionIconBox);
  m_icon->setAlignment(Qt::AlignCenter);
  m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(m_icon);
  m_title = new ThemedTextLabel(
      title, [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyLarge; });
  m_title->setWordWrap(true);
  m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(m_title, trailing ? 0 : 1);
  if (trailing) {
    row->addSpacing(8);
    row->addWidget(trailing, 1);
  }
  row->addSpacing(8);
  row->addWidget(new AppNavigateNextIcon, 0, Qt::AlignVCenter);
  applyIconStyle();
}

QString SettingsOption::title() const { return m_title->text(); }

void SettingsOption::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      m_action) {
    m_action();
  }
  QWidget::mouseReleaseEvent(event);
}

void SettingsOption::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
       event->key() == Qt::Key_Space) &&
      m_action) {
    m_action();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SettingsOption::enterEvent(QEnterEvent* event) {
  m_hovered = true;
  update();
  QWidget::enterEvent(event);
}

void SettingsOption::leaveEvent(QEvent* event) {
  m_hovered = false;
  update();
  QWidget::leaveEvent(event);
}

void SettingsOption::paintEvent(QPaintEvent*) {
  if (!m_hovered) return;
  QPainter painter(this);
  painter.fillRect(rect(), AppThemeData::of(this).splashColor);
}

void SettingsOption::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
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
