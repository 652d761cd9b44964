/*
 * Builds the list of quit-smoking services, one Service per country, afresh on each call.
 * File-local helpers turn string literals into rows: freeLine and paidLine make the phone entries,
 * and quitlineRow joins them with the name, code, flag and pages. The United States, the
 * Netherlands and New Zealand need one contact more than the helpers can give, so they are built
 * first as local variables, completed, and then placed by name in the returned list. Since nothing
 * is cached, the Dutch form can be present in one call's result and absent from the next.
 */
#include "quitter/usecase/cravings/quitlines/quitlines_database.h"

using namespace Quitlines;

namespace {

// Fills what the rows have in common and leaves smsService and customService alone, so a row gets
// those only by assignment afterwards. Either list may be empty: France has a number and no page,
// Costa Rica a page and no number. At least one must be filled, because the database test rejects
// a row with neither, and it also rejects an empty flag.
Service quitlineRow(const char* englishName, const char* code, const char* flag,
                    QList<PhoneNumber> phones, QList<const char*> sites) {
  Service service;
  // Read as UTF-8, so a name may hold accented letters; the code and flag are read as Latin-1 and
  // should stay plain ASCII.
  service.englishName = QString::fromUtf8(englishName);
  service.countryCode = QString::fromLatin1(code);
  // The flag is given separately because it can't be derived from the name: "Republic of Korea"
  // goes with "south-korea" and "Poland" with "republic-of-poland".
  service.flag = QString::fromLatin1(flag);
  service.phoneNumbers = std::move(phones);
  // Pages keep the order they are given in, each with its first member left unset; an empty list
  // adds nothing.
  for (const char* site : sites) service.websites.append({std::nullopt, QString::fromUtf8(site)});
  return service;
}

// The true marks the number as free to call. The number keeps its printed grouping, as in "0800 8
// 31 31 31"; the database test allows an optional leading plus, then digits, spaces and hyphens.
PhoneNumber freeLine(const char* number, std::optional<QString> note = std::nullopt) {
  return {QString::fromUtf8(number), true, std::move(note)};
}

// Differs from freeLine only in the false. A row may mix both kinds, as the United Kingdom does,
// and there the notes tell the two numbers apart.
PhoneNumber paidLine(const char* number, std::optional<QString> note = std::nullopt) {
  return {QString::fromUtf8(number), false, std::move(note)};
}

}  // namespace

// The argument affects the Netherlands alone. With std::nullopt that row still appears, with its
// number and page but without a form.
QList<Service> QuitlinesDatabase::services(const std::optional<CustomService>& dutchCallBack) {
  Service unitedStates = quitlineRow("United States", "US", "united-states-of-america",
                                     {freeLine("1-800-784-8669")}, {"https://smokefree.gov"});
  // The extra contacts are set before the return statement because the list takes copies of these
  // named rows; a change made to the local afterwards would not reach the caller.
  unitedStates.smsService = SmsService{QStringLiteral("47848"), QStringLiteral("QUIT")};

  Service netherlands = quitlineRow("Netherlands", "NL", "netherlands", {freeLine("0800-1995")},
                                    {"https://www.ikstopnu.nl"});
  netherlands.customService = dutchCallBack;

  Service newZealand = quitlineRow("New Zealand", "NZ", "new-zealand", {freeLine("0800 778 778")},
                                   {"https://quit.org.nz", "https://www.health.govt.nz"});
  // This number comes without a text: the second value is optional, and SmsSender::smsAddress
  // likewise accepts a missing body.
  newZealand.smsService = SmsService{QStringLiteral("4006"), std::nullopt};

  // The order is kept by hand and is not alphabetical: it opens with ZA, BR, CA and closes with
  // ES. The test compares all 61 codes in sequence, so adding, removing or moving a row means
  // changing its expected string, and a change in the number of rows also changes the count of
  // native names it expects.
  return {
      quitlineRow("South Africa", "ZA", "south-africa", {paidLine("011 720 3145")},
                  {"https://www.againstsmoking.co.za"}),
      quitlineRow("Brazil", "BR", "brazil", {freeLine("136")}, {"https://www.gov.br/inca"}),
      quitlineRow("Canada", "CA", "canada", {freeLine("1-866-366-3667")},
                  {"https://www.canada.ca", "https://cancer.ca"}),
      quitlineRow("Costa Rica", "CR", "costa-rica", {}, {"https://www.iafa.go.cr"}),
      quitlineRow("Ecuador", "EC", "ecuador", {}, {"https://www.salud.gob.ec"}),
      quitlineRow("Mexico", "MX", "mexico", {freeLine("800 911 2000")},
                  {"https://www.gob.mx/salud/conadic"}),
      unitedStates,
      quitlineRow("Jordan", "JO", "jordan", {}, {"https://www.moh.gov.jo"}),
      quitlineRow("Saudi Arabia", "SA", "saudi-arabia", {freeLine("937")},
                  {"https://www.moh.gov.sa"}),
      quitlineRow("Austria", "AT", "austria", {freeLine("0800 810 013")},
                  {"https://www.rauchfrei.at"}),
      quitlineRow("Azerbaijan", "AZ", "azerbaijan", {}, {"https://www.who.int/health-topics/tobacco"}),
      quitlineRow("Belarus", "BY", "belarus", {}, {"https://minzdrav.gov.by"}),
      quitlineRow("Belgium", "BE", "belgium", {freeLine("0800 111 00")},
                  {"https://www.tabakstop.be"}),
      quitlineRow("Bulgaria", "BG", "bulgaria", {}, {"https://www.mh.government.bg"}),
      quitlineRow("Croatia", "HR", "croatia", {}, {"https://www.hzjz.hr"}),
      quitlineRow("Czech Republic", "CZ", "czech-republic", {}, {"https://www.mzcr.cz"}),
      quitlineRow("Denmark", "DK", "denmark", {}, {"https://www.stoplinien.dk"}),
      quitlineRow("Estonia", "EE", "estonia", {}, {"https://www.tai.ee"}),
      quitlineRow("Finland", "FI", "finland", {}, {"https://thl.fi"}),
      quitlineRow("France", "FR", "france", {paidLine("39 89")}, {}),
      quitlineRow("Georgia", "GE", "georgia", {}, {"https://www.moh.gov.ge"}),
      quitlineRow("Germany", "DE", "germany", {freeLine("0800 8 31 31 31")},
                  {"https://www.rauchfrei-info.de"}),
      quitlineRow("Hungary", "HU", "hungary", {}, {"https://www.nnk.gov.hu"}),
      quitlineRow("Iceland", "IS", "iceland", {}, {"https://www.landlaeknir.is"}),
      quitlineRow("Ireland", "IE", "ireland", {freeLine("1800 201 203")}, {"https://www.hse.ie"}),
      quitlineRow("Italy", "IT", "italy", {freeLine("800 554 088")}, {"https://www.iss.it"}),
      quitlineRow("Kyrgyzstan", "KG", "kyrgyzstan", {}, {"https://www.who.int/health-topics/tobacco"}),
      quitlineRow("Latvia", "LV", "latvia", {}, {"https://www.spkc.gov.lv"}),
      quitlineRow("Luxembourg", "LU", "luxembourg", {}, {"https://sante.public.lu"}),
      quitlineRow("Malta", "MT", "malta", {}, {"https://www.who.int/health-topics/tobacco"}),
      netherlands,
      quitlineRow("Norway", "NO", "norway", {}, {"https://www.helsenorge.no"}),
      quitlineRow("Poland", "PL", "republic-of-poland", {}, {"https://www.gov.pl/web/zdrowie"}),
      quitlineRow("Moldova", "MD", "moldova", {}, {"https://www.who.int/health-topics/tobacco"}),
      quitlineRow("Romania", "RO", "romania", {}, {"https://insp.gov.ro"}),
      quitlineRow("Russia", "RU", "russia", {freeLine("8-800-200-0-200")},
                  {"https://minzdrav.gov.ru"}),
      quitlineRow("Slovakia", "SK", "slovakia", {}, {"https://www.uvzsr.sk"}),
      quitlineRow("Slovenia", "SI", "slovenia", {}, {"https://www.nijz.si"}),
      quitlineRow("Sweden", "SE", "sweden", {freeLine("020-84 00 00")},
                  {"https://www.slutarokalinjen.se"}),
      quitlineRow("Switzerland", "CH", "switzerland", {}, {"https://www.bag.admin.ch"}),
      quitlineRow("Turkey", "TR", "turkey", {freeLine("171")}, {"https://www.saglik.gov.tr"}),
      quitlineRow("Turkmenistan", "TM", "turkmenistan", {}, {"https://www.who.int/health-topics/tobacco"}),
      quitlineRow("Ukraine", "UA", "ukraine", {}, {"https://moz.gov.ua"}),
      quitlineRow("United Kingdom", "GB", "united-kingdom",
                  {paidLine("0300 123 1044", QStringLiteral("NHS Smokefree National Helpline")),
                   freeLine("0800 84 84 84", QStringLiteral("Quit Your Way Scotland"))},
                  {"https://www.nhs.uk/better-health/quit-smoking/"}),
      quitlineRow("India", "IN", "india", {freeLine("1800-11-2356")}, {"https://www.mohfw.gov.in"}),
      quitlineRow("Indonesia", "ID", "indonesia", {}, {"https://www.kemkes.go.id"}),
      quitlineRow("Thailand", "TH", "thailand", {freeLine("1600")},
                  {"https://www.moph.go.th"}),
      quitlineRow("Australia", "AU", "australia", {paidLine("13 78 48")},
                  {"https://www.quit.org.au"}),
      quitlineRow("Brunei", "BN", "brunei", {}, {"https://www.moh.gov.bn"}),
      quitlineRow("China", "CN", "china", {}, {"https://www.nhc.gov.cn"}),
      quitlineRow("Hong Kong", "HK", "hong-kong", {freeLine("1833 183")},
                  {"https://www.tco.gov.hk"}),
      quitlineRow("Fiji", "FJ", "fiji", {}, {"https://www.health.gov.fj"}),
      quitlineRow("Japan", "JP", "japan", {}, {"https://www.mhlw.go.jp"}),
      quitlineRow("Malaysia", "MY", "malaysia", {}, {"https://www.moh.gov.my"}),
      newZealand,
      quitlineRow("Philippines", "PH", "philippines", {}, {"https://doh.gov.ph"}),
      quitlineRow("Republic of Korea", "KR", "south-korea", {freeLine("1544-9030")},
                  {"https://www.kdca.go.kr"}),
      quitlineRow("Singapore", "SG", "singapore", {freeLine("1800 438 2000")},
                  {"https://www.healthhub.sg", "https://www.hpb.gov.sg"}),
      quitlineRow("Tonga", "TO", "tonga", {}, {"https://www.who.int/health-topics/tobacco"}),
      quitlineRow("Vietnam", "VN", "vietnam", {}, {"https://moh.gov.vn"}),
      quitlineRow("Spain", "ES", "spain", {}, {"https://www.sanidad.gob.es"}),
  };
}
