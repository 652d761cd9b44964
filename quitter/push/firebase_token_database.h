#pragma once

#include <QString>
#include <memory>
#include <optional>

class PreferenceStore;

// The push token: the text preference "firebase_key", with a memory copy for this worker.
class FirebaseTokenDatabase {
 public:
  static constexpr const char* kKey = "firebase_key";

  explicit FirebaseTokenDatabase(std::shared_ptr<PreferenceStore> preferences);

  // The memory copy is set at once; the preference is written without waiting.
  void save(const QString& token);
  // The memory copy, else the preference (which then becomes the memory copy).
  std::optional<QString> load();

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
  std::optional<QString> m_token;
};
