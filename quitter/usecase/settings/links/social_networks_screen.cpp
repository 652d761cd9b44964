/*
 * Builds the settings page that lists the product's social pages as tappable rows. The constructor
 * pairs an icon with an address for each network, adds Strava when the remote switch allows it,
 * and turns the list into rows through socialNetworkRow(). A row shows the shortened displayText()
 * of its address but opens the full one, in a detached task.
 */
#include "quitter/usecase/settings/links/social_networks_screen.h"

#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/share/share_assets.h"
#include "quitter/usecase/settings/links/product_pages.h"
#include "quitter/usecase/settings/links/social_network_icon.h"
#include "quitter/usecase/settings/links/strava_remote_config.h"
#include "quitter/usecase/settings/settings_assets.h"
#include "quitter/usecase/settings/settings_ink_well.h"

namespace {

struct SocialNetworkOption {
  QString icon;
  QString address;
};

QWidget* socialNetworkRow(const SocialNetworkOption& option, const QString& name) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(0);
  auto* iconBox = new QWidget;
  // The fixed width lines the texts up whatever the icon: they start 16 + 56 = 72 pixels from the
  // row's left edge.
  iconBox->setFixedWidth(56);
  auto* iconLayout = new QHBoxLayout(iconBox);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  iconLayout->addWidget(new SocialNetworkIcon(option.icon), 0, Qt::AlignCenter);
  row->addWidget(iconBox);
  auto* text = new ThemedTextLabel(SocialNetworksScreen::displayText(option.address),
                                   [](const QWidget* w) {
                                     return AppThemeData::of(w).textTheme.bodyLarge;
                                   });
  row->addWidget(text, 1);
  // The well's callback outlives `option`, which refers into the constructor's local list, so it
  // needs its own copy of the address.
  const QString address = option.address;
  auto* well = new SettingsInkWell(content, [address] {
    runDetached(AppUrlLauncher().open(address), "Opening a social network");
  });
  well->setObjectName(name);
  return well;
}

}  // namespace

SocialNetworksScreen::SocialNetworksScreen(QWidget* parent) : QWidget(parent) {
  initShareAssets();
  initSettingsAssets();
  QList<SocialNetworkOption> options{
      {"packages/common/assets/social/facebook.svg", ProductPages::facebook()},
      {"packages/common/assets/social/x.svg", ProductPages::x()},
      {"packages/common/assets/social/instagram.svg", ProductPages::instagram()},
      {"packages/common/assets/social/tiktok.svg", ProductPages::tiktok()},
  };
  // The switch is read once, while the page is built; a later change shows only when the page is
  // opened anew.
  if (StravaRemoteConfig(getIt<FirebaseRemoteConfigWrapper>()).isStravaClubLinkEnabled()) {
    options.append({"packages/common/assets/settings/strava.svg", ProductPages::stravaClub()});
  }
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 8, 0, 8);
  rows->setSpacing(0);
  // The position becomes the object name, from social_network_0 on without gaps. Strava comes
  // last, so its switch leaves the other four names as they are.
  for (qsizetype i = 0; i < options.size(); ++i) {
    rows->addWidget(socialNetworkRow(options[i], QStringLiteral("social_network_%1").arg(i)));
  }
  rows->addStretch();

  AppScaffold::Options scaffold;
  scaffold.title = appTexts(this).preferences_social_networks();
  scaffold.body = new AppScrollArea(new AppMaxWidthContainer(column));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(scaffold));
}

QString SocialNetworksScreen::displayText(const QString& address) {
  const QUrl url(address);
  QString host = url.host();
  if (host.startsWith("www.")) host.remove(0, 4);
  return (host + url.path()).toLower();
}

#include "moc_social_networks_screen.cpp"
