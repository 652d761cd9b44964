#pragma once

#include <QString>
#include <optional>

struct Locale;

// The product's web site for the user's region: a language with a site of its own wins over the
// country, except that Belgium's languages go to the Belgian site.
class RegionalDomainMapper {
 public:
  enum class Site { main, catalan, spanish, italian, dutch, french, czech, greek, belgian,
                    austrian, irish };

  static Site siteFor(const Locale& locale, const std::optional<QString>& countryCode);
  // "https://" + the site's domain (build settings).
  static QString mapToWebsiteUrl(const Locale& locale, const std::optional<QString>& countryCode);
  static QString domainOf(Site site);
};
