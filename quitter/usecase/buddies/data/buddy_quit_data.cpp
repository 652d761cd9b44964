/*
 * Turns the decoded JSON object of a peer's quit data into a struct, with a default for each
 * absent member, so a partial object still gives a usable result.
 */
#include "quitter/usecase/buddies/data/buddy_quit_data.h"

#include "quitter/usecase/credentials/api/json_member_reader.h"

BuddyQuitData BuddyQuitData::fromJson(const QVariantMap& map) {
  const JsonMemberReader json(map);
  BuddyQuitData data;
  // The keys are matched as spelled here; a corrected spelling would find nothing and silently
  // give 0.
  data.dateLastCigarette = json.optionalInt("dateLastCigarrete").value_or(0);
  data.cigarettesPerDay = json.optionalInt("cigarretesDay").value_or(0);
  data.cigarettesPerPack = json.optionalInt("cigarretesPacket").value_or(0);
  // A whole price comes without a fraction ("5"); it is still a price.
  data.pricePacket = json.optionalNumber("pricePacket").value_or(0.0);
  // An unknown code leaves the currency empty but keeps the price read above.
  if (const std::optional<QString> code = json.optionalText("currency")) {
    data.currency = QuitterCurrency::fromCurrencyCodeOrNull(*code);
  }
  return data;
}
