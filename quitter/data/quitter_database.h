#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class PreferenceStore;
#include "quitter/data/quitter.h"

// Keeps the quit data as one JSON text under the preference "quitter", the text the host hands
// unchanged to the widgets and the watch. Holds no state of its own: make one wherever needed.
class QuitterDatabase {
 public:
  static constexpr const char* kPreferenceKey = "quitter";

  // The app's preference store from the registry.
  QuitterDatabase();
  explicit QuitterDatabase(std::shared_ptr<PreferenceStore> store);

  // Makes the corrected record the current one at once, then stores the caller's values as they
  // are. Completes when the text is durable, so the host reads the new text when told; saves
  // land in call order. Throws std::invalid_argument (before changing anything) for a record
  // JSON cannot hold or a quit date outside QuitDateRange, QuitterSaveFailed when the store
  // could not write.
  QCoro::Task<> saveQuitter(Quitter quitter);

  // The stored record, corrected, also made the current one; none when nothing is stored or the
  // text cannot be read as quit data, its quit date outside QuitDateRange included (the text then
  // stays as it is).
  QCoro::Task<std::optional<Quitter>> loadQuitter();

  // The stored record as loadQuitter() reads it (corrected, its currency whole, the date in the
  // contract's form) as JSON: what the companions are given, so that they show the figures the
  // app shows. None when nothing usable is stored.
  std::optional<QString> loadedText() const;

  // Counts of 0 or less become 1, a price that is not above 0 (NaN too) becomes 1.0.
  static Quitter cleanWrongValues(const Quitter& quitter);

 private:
  std::shared_ptr<PreferenceStore> m_store;
};

class QuitterSaveFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
