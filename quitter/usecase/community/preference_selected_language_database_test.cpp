/*
 * Checks which room a locale leads to, and how a stored, derived or chosen room moves between
 * memory and the preferences. Each test builds its stores on a temporary file and sets the
 * device's locale by name. A last suite checks the table of rooms itself.
 */
#include "quitter/usecase/community/preference_selected_language_database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/infrastructure/locale/app_locale.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "quitter/usecase/community/api/language_database.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

class PreferenceSelectedLanguageDatabaseTest : public ::testing::Test {
 protected:
  // The writes nobody waits for land before the folder goes.
  void TearDown() override { waitForTask(store->setBool("drained", true)); }

  // Each call gives a new instance with no room loaded. The device is shared, so a new name also
  // applies to instances made earlier in the test.
  std::shared_ptr<PreferenceSelectedLanguageDatabase> roomsFor(const QString& deviceLocale) {
    device->setFixedName(deviceLocale);
    return std::make_shared<PreferenceSelectedLanguageDatabase>(store, appLocale, device);
  }

  // The order of these members matters, as each initializer uses ones above it: the store needs
  // the folder, and the app locale needs the UI preferences and the device.
  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<AppUiPreferencesProvider> uiPreferences =
      std::make_shared<AppUiPreferencesProvider>(store);
  std::shared_ptr<DeviceLocale> device = std::make_shared<DeviceLocale>(QString("en_US"));
  std::shared_ptr<AppLocale> appLocale = std::make_shared<AppLocale>(uiPreferences, device);
};

TEST_F(PreferenceSelectedLanguageDatabaseTest, TheLocalePicksTheRoomByItsWholeLanguage) {
  // "es_IC" and "es_EA" are parts of Spain and get its room, while "es_MX" gets another one. "iw"
  // is the older code for Hebrew, and "zh_Hans_CN" has a script before its country.
  const struct {
    const char* locale;
    const char* room;
  } cases[] = {
      {"en_GB", "e3"}, {"en_US", "en"}, {"es_MX", "s3"}, {"es_ES", "es"}, {"es_IC", "es"},
      {"es_EA", "es"}, {"es", "es"},    {"pt_BR", "p3"}, {"pt_PT", "pt"}, {"fr_CA", "f3"},
      {"fr_FR", "fr"}, {"he_IL", "he"}, {"iw_IL", "he"}, {"sw", "en"},   {"sw_KE", "en"},
      {"de_AT", "de"}, {"zh_Hans_CN", "zh"},
      // A language without a room of its own is not the room of its first two letters.
      {"fil_PH", "en"}, {"kok_IN", "en"}, {"arn_CL", "en"},
      // "te" is a test room's code, not Telugu's room.
      {"te_IN", "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(roomsFor(c.locale)->defaultLanguage().code, c.room);
  }
}

TEST_F(PreferenceSelectedLanguageDatabaseTest, AChosenAppLanguageMeetsTheDevicesCountry) {
  waitForTask(uiPreferences->loadAppUIPreferences());
  uiPreferences->setLanguageCode(QString("es"));
  // Spanish from the app meets GB from the device and gives "s3", the room "es_MX" gets too; with
  // ES as the country it is "es".
  EXPECT_EQ(roomsFor("en_GB")->defaultLanguage().code, "s3");
  EXPECT_EQ(roomsFor("en_ES")->defaultLanguage().code, "es");
}

TEST_F(PreferenceSelectedLanguageDatabaseTest, LoadsTheStoredRoomOnceAndNeverWritesTheDerivedOne) {
  const auto rooms = roomsFor("en_GB");
  QSignalSpy changed(rooms.get(), &SelectedLanguageDatabase::changed);
  EXPECT_FALSE(rooms->hasSelectedLanguage());
  // Reading the room before it is loaded is an error, not a silent default.
  EXPECT_THROW(rooms->selectedLanguage(), std::logic_error);
  waitForTask(rooms->fetchLanguage());
  EXPECT_EQ(rooms->selectedLanguage().code, "e3");
  // The derived room is in use, yet the preferences hold no key for it.
  EXPECT_FALSE(store->containsKey(PreferenceSelectedLanguageDatabase::kKey));
  EXPECT_EQ(changed.count(), 1);

  rooms->selectLanguage(LanguageDatabase::findLanguage("nl"));
  EXPECT_EQ(changed.count(), 2);
  // selectLanguage() does not wait for its write; this later write finishes after it.
  waitForTask(store->setBool("flush", true));
  EXPECT_EQ(store->getString(PreferenceSelectedLanguageDatabase::kKey), QString("nl"));
  // A room is already set, so this call returns early and the signal count stays at 2.
  waitForTask(rooms->fetchLanguage());
  EXPECT_EQ(rooms->selectedLanguage().code, "nl") << "loaded once";
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(PreferenceSelectedLanguageDatabaseTest, AStoredRoomThatNamesNoRoomIsEnglish) {
  waitForTask(store->setString(PreferenceSelectedLanguageDatabase::kKey, "xx"));
  // A German device would derive "de"; getting "en" shows that a stored code is used even when it
  // names no room.
  const auto rooms = roomsFor("de_DE");
  waitForTask(rooms->fetchLanguage());
  EXPECT_EQ(rooms->selectedLanguage().code, "en");
  EXPECT_EQ(store->getString(PreferenceSelectedLanguageDatabase::kKey), QString("xx"))
      << "not rewritten";
}

TEST(LanguageDatabaseTest, HoldsTheSixtyFourRoomsInOrder) {
  const QList<Language>& rooms = LanguageDatabase::languages();
  // Asserted, since the lines below index into the list.
  ASSERT_EQ(rooms.size(), 64);
  EXPECT_EQ(rooms.first().code, "te");
  EXPECT_EQ(rooms[2].name, "Afrikaans");
  EXPECT_EQ(rooms.last().code, "zh");
  QSet<QString> codes;
  for (const Language& room : rooms) codes.insert(room.code);
  // As many distinct codes as rooms, so no code is used twice.
  EXPECT_EQ(codes.size(), 64);
  EXPECT_EQ(LanguageDatabase::findLanguage("p3").name, QString::fromUtf8("Português Brasil"));
  EXPECT_EQ(LanguageDatabase::findLanguage("").code, "en");
  EXPECT_TRUE(LanguageDatabase::isTestRoom(LanguageDatabase::findLanguage("t2")));
}

}  // namespace
