#include "quitter/usecase/health/sources/who_logo.h"

#include <QEvent>
#include <QHBoxLayout>

#include "common/infrastructure/locale/app_locale.h"
#include "common/l10n/locale.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"
#include "platform/service_registry.h"
#include "quitter/usecase/health/health_assets.h"

QString getWhoLogoPath(const Locale& locale) {
  initHealthAssets();
  const QString language = locale.canonicalLanguageCode();
  QString suffix = QStringLiteral("en");
  if (language == "fr") suffix = QStringLiteral("fr");
  if (language == "es" || language == "ca") suffix = QStringLiteral("es");
  return "packages/common/assets/health/who_logo_" + suffix + ".svg";
}

QColor whoLogoColor(const QWidget* widget) {
  const AppThemeData& theme = AppThemeData::of(widget);
  if (!theme.isDark()) return QColor(51, 145, 207);
  return theme.textTheme.bodySmall.color.value_or(QColor(Qt::white));
}

WhoLogo::WhoLogo(double height, QWidget* parent) : QWidget(parent), m_height(height) {
  setObjectName("who_logo");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  paintInThemeColour();
}

bool WhoLogo::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::ParentChange || type == QEvent::PaletteChange || type == QEvent::Show) {
    paintInThemeColour();
  }
  return handled;
}

void WhoLogo::paintInThemeColour() {
  const QColor color = whoLogoColor(this);
  if (m_picture && color == m_color) return;
  m_color = color;
  const Locale locale = ServiceRegistry::instance().isRegistered<AppLocale>()
                            ? getIt<AppLocale>()->locale()
                            : Locale{"en", {}, {}};
  AppSvg::Options options;
  options.height = m_height;
  options.colorFilter = SvgColorFilter{color};
  auto* picture = AppSvg::asset(getWhoLogoPath(locale), options);
  picture->setObjectName("who_logo_picture");
  if (m_picture) {
    layout()->replaceWidget(m_picture, picture);
    m_picture->deleteLater();
  } else {
    layout()->addWidget(picture);
  }
  m_picture = picture;
}

#include "moc_who_logo.cpp"
