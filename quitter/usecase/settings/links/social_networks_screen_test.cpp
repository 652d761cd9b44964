/*
 * Checks which rows the social networks page shows with the Strava switch off and on, and which
 * address a tap opens. The remote switch has to be set before the screen is made, because the
 * constructor reads it.
 */
#include "quitter/usecase/settings/links/social_networks_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "quitter/usecase/settings/settings_ink_well.h"
#include "quitter/usecase/settings/settings_pages_test_support.h"

namespace {

class SocialNetworksScreenTest : public SettingsPageTest {
 protected:
  // Collects the row texts by object name, social_network_0 upwards, and stops at the first number
  // with no row. This relies on the screen numbering its rows without gaps.
  QStringList rows() {
    QStringList texts;
    for (int i = 0;; ++i) {
      auto* row = fixture->find<SettingsInkWell>(QStringLiteral("social_network_%1").arg(i));
      if (!row) return texts;
      texts << row->findChild<QLabel*>()->text();
    }
  }
};

const QStringList kSocialNetworkRows{"facebook.com/velmora", "x.com/velmora",
                                     "instagram.com/velmora", "tiktok.com/@velmora"};

}  // namespace

TEST_F(SocialNetworksScreenTest, ShowsTheFourNetworksWhileTheStravaSwitchIsOff) {
  show(new SocialNetworksScreen);
  EXPECT_EQ(rows(), kSocialNetworkRows);
}

TEST_F(SocialNetworksScreenTest, TheStravaClubComesLastWhileItsSwitchIsOn) {
  services->remote->active = {{"strava_club_link_enabled", true}};
  show(new SocialNetworksScreen);
  EXPECT_EQ(rows(), kSocialNetworkRows + QStringList{"strava.com/clubs/velmora"});
}

TEST_F(SocialNetworksScreenTest, ATapOpensTheNetworksPage) {
  services->remote->active = {{"strava_club_link_enabled", true}};
  show(new SocialNetworksScreen);
  fixture->click(fixture->find<SettingsInkWell>("social_network_1"));
  fixture->click(fixture->find<SettingsInkWell>("social_network_4"));
  ASSERT_EQ(services->urlOpener->calls.size(), 2);
  EXPECT_EQ(services->urlOpener->calls[0].url, QUrl("https://x.com/velmora"));
  EXPECT_EQ(services->urlOpener->calls[1].url, QUrl("https://www.strava.com/clubs/velmora"));
}
