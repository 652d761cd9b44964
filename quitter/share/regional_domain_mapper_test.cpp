/*
 * Checks the choice of site with a table of locale and country pairs, then checks that the address
 * is built from that same choice. Plain values go in and come out, so neither test needs a screen
 * or a registered service.
 */
#include "quitter/share/regional_domain_mapper.h"

#include <gtest/gtest.h>

#include "common/l10n/locale.h"
#include "quitter/share/share_settings.h"

namespace {

using Site = RegionalDomainMapper::Site;

// The rows pair up the deciding cases: cs in DE stays czech because the language has its own site,
// nl in BE turns belgian, and en in IE falls through to the country and gives irish. An empty
// country string is covered too, and ends at main for pt.
TEST(RegionalDomainMapperTest, LanguageWinsOverCountryExceptForBelgium) {
  const struct {
    Locale locale;
    std::optional<QString> country;
    Site site;
  } cases[] = {
      {{"nl", {}, {}}, "BE", Site::belgian},
      {{"fr", {}, {}}, "BE", Site::belgian},
      {{"de", {}, {}}, "BE", Site::belgian},
      {{"en", {}, {}}, "BE", Site::belgian},  // no Belgian language: the country's own site
      {{"nl", {}, {}}, "NL", Site::dutch},
      {{"de", {}, {}}, "AT", Site::austrian},
      {{"de", {}, {}}, "DE", Site::main},
      {{"ca", {}, {}}, "ES", Site::catalan},
      {{"es", {}, {}}, "AR", Site::spanish},
      {{"en", {}, {}}, "IE", Site::irish},
      {{"en", {}, {}}, "GR", Site::greek},
      {{"el", {}, {}}, std::nullopt, Site::greek},
      {{"cs", {}, {}}, "DE", Site::czech},
      {{"en", {}, "IT"}, std::nullopt, Site::italian},  // no network country: the locale's
      {{"nl", {}, "NL"}, "BE", Site::belgian},           // the network's country wins
      {{"en", {}, {}}, std::nullopt, Site::main},
      {{"pt", {}, "BR"}, "", Site::main},
      {{"iw", {}, {}}, "IL", Site::main},
  };
  for (const auto& c : cases) {
    // The streamed text identifies the failing row, with "-" standing for a missing country.
    EXPECT_EQ(RegionalDomainMapper::siteFor(c.locale, c.country), c.site)
        << c.locale.toString().toStdString() << " " << c.country.value_or("-").toStdString();
  }
}

TEST(RegionalDomainMapperTest, TheAddressIsTheSitesDomainOverHttps) {
  EXPECT_EQ(RegionalDomainMapper::mapToWebsiteUrl({"de", {}, {}}, "DE"),
            QString("https://") + ShareSettings::kMainDomain);
  const QString dutch = RegionalDomainMapper::mapToWebsiteUrl({"nl", {}, {}}, "NL");
  EXPECT_EQ(dutch, "https://" + RegionalDomainMapper::domainOf(Site::dutch));
  // The comparison above would also hold for an empty domain, so that is ruled out here.
  EXPECT_FALSE(RegionalDomainMapper::domainOf(Site::dutch).isEmpty());
  EXPECT_NE(RegionalDomainMapper::domainOf(Site::dutch),
            RegionalDomainMapper::domainOf(Site::belgian));
}

}  // namespace
