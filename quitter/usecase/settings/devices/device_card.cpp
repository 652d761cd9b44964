/*
 * Shows one session as an outlined card: a badge row, lines of icon and text, and a sign-out
 * button at the top right. The contents are read from the session once, in the constructor, so a
 * changed session needs a new card. The button only calls the given function; confirming and
 * signing out are up to the owner. The outline is painted by the card itself, under its children.
 */
#include "quitter/usecase/settings/devices/device_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/sessions/utils/active_session_formatter.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/settings/devices/session_label_badge.h"

namespace {

const QColor kDeviceCardNewBadgeColor(0x60, 0xD6, 0x81);

// One row of the card: an icon held at the top beside a text that may wrap. The name goes to the
// label, not to the row.
QWidget* deviceInfoLine(char32_t icon, const QString& text, const QString& name) {
  auto* line = new QWidget;
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 16, 0);
  row->setSpacing(8);
  row->addWidget(new MaterialIcon(icon, 20), 0, Qt::AlignTop);
  auto* label = new ThemedTextLabel(
      text, [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyMedium; });
  label->setObjectName(name);
  // Device names are outside data. As plain text, a name such as "<b>A</b>" is shown letter by
  // letter instead of being read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  row->addWidget(label, 1);
  return line;
}

}  // namespace

DeviceCard::DeviceCard(const ActiveSession& session, std::function<void()> onLogout,
                       QWidget* parent)
    : QWidget(parent) {
  setObjectName("device_card_" + session.jwtId);
  setMaximumWidth(kMaxWidth);
  const AppLocalizations& texts = appTexts(this);
  const ActiveSessionFormatter formatter(session);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(16, 16, 4, 4);
  outer->setSpacing(0);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* badges = new QHBoxLayout;
  badges->setSpacing(8);
  // At most one badge is shown: the current device gets its own badge even when its session is
  // also new.
  if (session.currentDevice) {
    auto* badge =
        new SessionLabelBadge(texts.manage_devices_current_device(), std::nullopt, 0.1, 0.3);
    badge->setObjectName("device_card_current_badge");
    badges->addWidget(badge);
  } else if (formatter.isNewSession()) {
    auto* badge = new SessionLabelBadge(texts.global_new(), kDeviceCardNewBadgeColor, 0.4, 0.6);
    badge->setObjectName("device_card_new_badge");
    badges->addWidget(badge);
  }
  // Keeps a badge at the leading edge. The row and the spacing below it are there without a badge
  // too.
  badges->addStretch(1);
  column->addLayout(badges);
  column->addSpacing(12);
  column->addWidget(
      deviceInfoLine(formatter.getDeviceIcon().unicode(), session.deviceName, "device_card_name"));
  column->addSpacing(8);
  // The formatter may have no location to give; the line then says so instead of vanishing.
  column->addWidget(deviceInfoLine(
      0xF193, formatter.formatLocation().value_or(texts.manage_devices_unknown_location()),
      "device_card_location"));
  if (!session.currentDevice) {
    column->addSpacing(8);
    column->addWidget(deviceInfoLine(0xE497,
                                     texts.manage_devices_last_access(formatter.formatDate(texts)),
                                     "device_card_last_access"));
  }
  column->addSpacing(12);
  outer->addLayout(column, 1);
  auto* logout = new AppTextButton(texts.logout(), std::move(onLogout));
  logout->setObjectName("device_card_logout");
  outer->addWidget(logout, 0, Qt::AlignTop);
}

// The colour is looked up on every paint, so a repaint after a theme change picks up the new one.
void DeviceCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool dark = AppThemeData::of(this).isDark();
  painter.setPen(QPen(dark ? QColor(0x22, 0x22, 0x22) : QColor(0xDB, 0xDB, 0xDB), 1));
  painter.setBrush(Qt::NoBrush);
  // A pen 1 wide is centred on its path, so the path is moved in by half a pixel. On a card 100
  // wide it runs from 0.5 to 99.5 and the line fills the first and last pixel column without being
  // cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

#include "moc_device_card.cpp"
