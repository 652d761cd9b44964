/*
 * Wraps one button in a theme of its own, derived from the place where it sits. The constructor
 * leaves the label empty; event() calls applyTheme() when the widget is shown, moved to another
 * parent or given a new palette, and that sets both colours and label.
 */
#include "quitter/usecase/heart_recovery/ui/rhr_connect_button.h"

#include <QEvent>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"

AppButtonStyle appleHealthButtonStyle(Brightness brightness) {
  const bool dark = brightness == Brightness::dark;
  const QColor background = dark ? Qt::white : Qt::black;
  const QColor foreground = dark ? Qt::black : Qt::white;
  AppButtonStyle style;
  style.backgroundColor = StateColor{background, background};
  style.foregroundColor = StateColor{foreground, foreground};
  QColor overlay = foreground;
  overlay.setAlphaF(0.12f);
  style.overlayColor = overlay;
  return style;
}

RhrConnectButton::RhrConnectButton(RhrProvider provider, bool loading,
                                   std::function<void()> onPressed, QWidget* parent)
    : ThemeOverride(parent), m_provider(provider) {
  setObjectName("heart_recovery_connect_button");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  m_button = new AppElevatedButton(QString(), std::move(onPressed));
  m_button->setFillsWidth(true);
  if (loading) m_button->setLoading(true, AppButton::LoadingLook::afterLabel);
  column->addWidget(m_button);
}

bool RhrConnectButton::event(QEvent* event) {
  const bool handled = ThemeOverride::event(event);
  // The label and the colours follow the place the button sits in.
  if (!m_applying && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
                      event->type() == QEvent::PaletteChange)) {
    applyTheme();
  }
  return handled;
}

void RhrConnectButton::applyTheme() {
  if (!parentWidget()) return;
  m_applying = true;
  // The theme is read from the parent because this widget already carries the override of an
  // earlier call.
  const AppThemeData& outer = AppThemeData::of(parentWidget());
  auto theme = std::make_shared<AppThemeData>(outer);
  if (m_provider == RhrProvider::appleHealth) {
    AppButtonStyle style = appleHealthButtonStyle(outer.brightness);
    // The Apple style sets colours alone, so the text style and corner radius are taken from the
    // surrounding theme before it replaces the button style there.
    style.textStyle = outer.elevatedButton.textStyle;
    style.cornerRadius = outer.elevatedButton.cornerRadius;
    theme->elevatedButton = style;
  }
  setTheme(theme);
  const AppLocalizations& texts = appTexts(this);
  m_button->setText(m_provider == RhrProvider::appleHealth
                        ? texts.heart_recovery_connect_button(RhrProviders::displayName(m_provider))
                        : texts.heart_recovery_connect_health_data_button());
  m_applying = false;
}

#include "moc_rhr_connect_button.cpp"
