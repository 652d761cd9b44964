#include "quitter/data/quitter_database.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>
#include <memory>

#include "common/utils/dart_json_object_writer.h"
#include "platform/preference_store.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quit_date_range.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_change_notifier.h"
#include "testing/faulty_sqlite_vfs.h"

namespace {

const QuitterCurrency kEuro("EUR", "Euro", "euros", QString::fromUtf8("€"), 2, ",", ".", false,
                            true);

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

class QuitterDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setCurrentQuitter(std::nullopt);
    m_store = std::make_shared<PreferenceStore>(path());
  }
  void TearDown() override { setCurrentQuitter(std::nullopt); }

  QString path() const { return m_dir.filePath("preferences.sqlite"); }
  void store(const QString& text) {
    ASSERT_TRUE(waitForTask(m_store->setString(QuitterDatabase::kPreferenceKey, text)));
  }
  QString stored() const {
    return m_store->getString(QuitterDatabase::kPreferenceKey).value_or("<absent>");
  }
  std::optional<Quitter> load() { return waitForTask(database().loadQuitter()); }
  void save(const Quitter& quitter) { waitForTask(database().saveQuitter(quitter)); }
  QuitterDatabase database() const { return QuitterDatabase(m_store); }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store;
};

TEST_F(QuitterDatabaseTest, WritesTheContractTextByteForByte) {
  save(Quitter(utc(2020, 10, 10, 12, 24, 42), 20, 10, 5.0, kEuro));
  EXPECT_EQ(stored(),
            QString::fromUtf8(
                R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerPack":20,)"
                R"("cigarettesPerDay":10,"packPrice":5.0,"currency":{"code":"EUR","name":"Euro",)"
                R"("namePlural":"euros","symbol":"€","decimal_digits":2,"decimal_separator":",",)"
                R"("thousands_separator":".","symbol_on_left":false,)"
                R"("space_between_amount_and_symbol":true}})"));

  save(Quitter(utc(2021, 1, 2, 3, 4, 5, 678), 25, 3, 4.35, std::nullopt));
  EXPECT_EQ(stored(), R"({"quitDate":"2021-01-02T03:04:05.678Z","cigarettesPerPack":25,)"
                      R"("cigarettesPerDay":3,"packPrice":4.35,"currency":null})");
}

TEST_F(QuitterDatabaseTest, SaveCompletesOnceTheTextIsDurable) {
  const Quitter quitter(utc(2022, 5, 6, 7, 8, 9), 20, 15, 6.5, kEuro);
  save(quitter);
  // What another reader of the file (the host) finds right after the save completed.
  PreferenceStore reopened(path());
  const auto text = reopened.getString(QuitterDatabase::kPreferenceKey);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, stored());
  EXPECT_EQ(waitForTask(QuitterDatabase(std::make_shared<PreferenceStore>(path())).loadQuitter()),
            quitter);
}

TEST_F(QuitterDatabaseTest, StoresTheCallersValuesAndCorrectsTheCurrentRecord) {
  const struct {
    qint64 perPack;
    qint64 perDay;
    double price;
    const char* storedPart;
    qint64 loadedPerPack;
    qint64 loadedPerDay;
    double loadedPrice;
  } cases[] = {
      {0, 10, 5.0, R"("cigarettesPerPack":0,"cigarettesPerDay":10,"packPrice":5.0)", 1, 10, 5.0},
      {20, -3, 5.0, R"("cigarettesPerPack":20,"cigarettesPerDay":-3,"packPrice":5.0)", 20, 1, 5.0},
      {20, 10, -2.5, R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":-2.5)", 20, 10,
       1.0},
      {20, 10, 0.0, R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":0.0)", 20, 10, 1.0},
      {20, 10, 0.01, R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":0.01)", 20, 10,
       0.01},
  };
  for (const auto& c : cases) {
    const Quitter saved(utc(2020, 1, 1, 0, 0, 0), c.perPack, c.perDay, c.price, std::nullopt);
    const Quitter corrected(saved.quitDate(), c.loadedPerPack, c.loadedPerDay, c.loadedPrice,
                            std::nullopt);
    save(saved);
    EXPECT_TRUE(stored().contains(QString::fromLatin1(c.storedPart))) << c.storedPart;
    EXPECT_EQ(currentQuitter(), corrected) << c.storedPart;
    setCurrentQuitter(std::nullopt);
    EXPECT_EQ(load(), corrected) << c.storedPart;
    EXPECT_EQ(currentQuitter(), corrected) << c.storedPart;
  }
}

TEST_F(QuitterDatabaseTest, CurrentRecordChangesBeforeTheSaveCompletes) {
  const Quitter quitter(utc(2020, 1, 1, 0, 0, 0), 0, 10, 5.0, std::nullopt);
  auto saving = database().saveQuitter(quitter);
  ASSERT_TRUE(currentQuitter().has_value());
  EXPECT_EQ(currentQuitter()->cigarettesPerPack(), 1);
  waitForTask(std::move(saving));
}

TEST_F(QuitterDatabaseTest, ListenersHearOfEachNewRecordAtOnce) {
  QObject listener;
  QList<std::optional<Quitter>> heard;
  QObject::connect(QuitterChangeNotifier::instance().get(), &QuitterChangeNotifier::changed,
                   &listener, [&heard] { heard.append(currentQuitter()); });
  const Quitter typed(utc(2024, 1, 1, 8, 0, 0), 0, 10, 5.0, std::nullopt);
  QCoro::Task<> saving = database().saveQuitter(typed);
  ASSERT_EQ(heard.size(), 1) << "before the write completes";
  EXPECT_EQ(heard[0], QuitterDatabase::cleanWrongValues(typed));
  waitForTask(std::move(saving));
  save(typed);
  EXPECT_EQ(heard.size(), 1) << "the same record again is no news";

  store(R"({"quitDate":"2023-05-05T10:00:00.000Z","cigarettesPerPack":20,)"
        R"("cigarettesPerDay":12,"packPrice":4.5,"currency":null})");
  load();
  ASSERT_EQ(heard.size(), 2);
  EXPECT_EQ(heard[1]->cigarettesPerDay(), 12);

  // Nothing changes, nothing is announced: unreadable text, nothing stored, a refused record.
  store("not quit data");
  load();
  ASSERT_TRUE(waitForTask(m_store->remove(QuitterDatabase::kPreferenceKey)));
  load();
  EXPECT_THROW(save(Quitter(QDateTime(), 20, 10, 5.0, std::nullopt)), std::invalid_argument);
  EXPECT_EQ(heard.size(), 2);
}

TEST_F(QuitterDatabaseTest, OverlappingSavesLeaveTheLaterText) {
  const Quitter first(utc(2020, 1, 1, 0, 0, 0), 20, 10, 5.0, kEuro);
  const Quitter second(utc(2021, 2, 2, 0, 0, 0), 25, 12, 7.5, std::nullopt);
  auto a = database().saveQuitter(first);
  auto b = database().saveQuitter(second);
  EXPECT_EQ(currentQuitter(), second);
  waitForTask(std::move(b));
  waitForTask(std::move(a));
  EXPECT_TRUE(stored().startsWith(R"({"quitDate":"2021-02-02T00:00:00.000Z")")) << stored().toStdString();
  EXPECT_EQ(PreferenceStore(path()).getString(QuitterDatabase::kPreferenceKey), stored());
  EXPECT_EQ(currentQuitter(), second);
}

TEST_F(QuitterDatabaseTest, RefusesRecordsJsonCannotHoldWithoutChangingAnything) {
  save(Quitter(utc(2020, 1, 1, 0, 0, 0), 20, 10, 5.0, std::nullopt));
  const QString before = stored();
  const auto current = currentQuitter();
  for (double price : {std::nan(""), HUGE_VAL}) {
    EXPECT_THROW(save(Quitter(utc(2020, 1, 1, 0, 0, 0), 20, 10, price, std::nullopt)),
                 std::invalid_argument);
  }
  EXPECT_THROW(save(Quitter(QDateTime(), 20, 10, 5.0, std::nullopt)), std::invalid_argument);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(currentQuitter(), current);
}

TEST_F(QuitterDatabaseTest, AFullDiskFailsTheSaveAndTheNextStartLoadsTheStoredRecord) {
  const Quitter stored(utc(2020, 10, 10, 12, 24, 42), 20, 10, 5.0, kEuro);
  save(stored);
  {
    FaultySqliteVfs vfs;
    m_store = std::make_shared<PreferenceStore>(path());
    vfs.setFault(FaultySqliteVfs::Fault::DiskFull);
    const Quitter newer(utc(2021, 1, 1, 0, 0, 0), 25, 3, 4.0, std::nullopt);
    EXPECT_THROW(save(newer), QuitterSaveFailed);
    m_store.reset();
  }
  m_store = std::make_shared<PreferenceStore>(path());
  setCurrentQuitter(std::nullopt);
  EXPECT_EQ(load(), stored);
  EXPECT_FALSE(m_store->recoveredFromDamage());
}

TEST_F(QuitterDatabaseTest, LocalQuitDateComesBackAsTheSameInstantInUtc) {
  const QTimeZone madrid("Europe/Madrid");
  const QDateTime entered(QDate(2024, 7, 1), QTime(9, 30), madrid);
  save(Quitter(entered, 20, 10, 5.0, std::nullopt));
  EXPECT_TRUE(stored().contains(R"("quitDate":"2024-07-01T07:30:00.000Z")"));
  const auto loaded = load();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->quitDate().timeSpec(), Qt::UTC);
  EXPECT_EQ(loaded->quitDate(), entered);
  EXPECT_EQ(loaded->quitDate().toTimeZone(madrid).time(), QTime(9, 30));
}

TEST_F(QuitterDatabaseTest, NothingStoredLoadsNothingAndKeepsTheCurrentRecord) {
  const Quitter kept(utc(2020, 1, 1, 0, 0, 0), 20, 10, 5.0, std::nullopt);
  setCurrentQuitter(kept);
  EXPECT_EQ(load(), std::nullopt);
  EXPECT_EQ(currentQuitter(), kept);
}

TEST_F(QuitterDatabaseTest, ReadsTheStoredFieldsStrictly) {
  const QString head = R"({"quitDate":"2020-10-10T12:24:42.000Z",)";
  const struct {
    QString text;
    bool loads;
  } cases[] = {
      {head + R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5.0,"currency":null})",
       true},
      {head + R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5,"currency":null})",
       false},
      {head + R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5e0})", true},
      {head + R"("cigarettesPerPack":20.0,"cigarettesPerDay":10,"packPrice":5.0})", false},
      {head + R"("cigarettesPerPack":20,"cigarettesPerDay":"10","packPrice":5.0})", false},
      {head + R"("cigarettesPerPack":20,"packPrice":5.0})", false},
      {R"({"quitDate":1602332682000,"cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5.0})",
       false},
      {R"({"quitDate":"last week","cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5.0})",
       false},
      {R"({"quitDate":"2020-10-10T12:24:42.123456Z","cigarettesPerPack":20,)"
       R"("cigarettesPerDay":10,"packPrice":5.0})",
       true},
      {"[1,2]", false},
      {QString(100 * 1024, '['), false},
      {head + R"("cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5.0,"currency":)" +
           QString("[").repeated(60000) + QString("]").repeated(60000) + "}",
       false},
      {"not json", false},
      {"", false},
  };
  for (const auto& c : cases) {
    store(c.text);
    setCurrentQuitter(std::nullopt);
    EXPECT_EQ(load().has_value(), c.loads) << c.text.toStdString();
    EXPECT_EQ(currentQuitter().has_value(), c.loads) << c.text.toStdString();
    EXPECT_EQ(stored(), c.text) << "a failed load leaves the text as it is";
  }
}

TEST_F(QuitterDatabaseTest, ReadsTheCurrencyWithItsFallbacks) {
  const QString head = R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerPack":20,)"
                       R"("cigarettesPerDay":10,"packPrice":5.0)";
  const QString full = kEuro.toJson().text();
  const QString noPlural =
      R"({"code":"EUR","name":"EUR","symbol":"€","decimal_digits":2,"decimal_separator":",",)"
      R"("thousands_separator":".","symbol_on_left":false,"space_between_amount_and_symbol":true})";
  const struct {
    QString currency;  // the stored member's value, or empty for no member
    std::optional<QString> expectedCode;
  } cases[] = {
      {"", std::nullopt},
      {"null", std::nullopt},
      {full, "EUR"},
      {R"("EUR")", std::nullopt},
      {noPlural, "EUR"},
      {QString(noPlural).replace(R"("name":"EUR")", R"("name":"Euro")"), "USD"},
      {QString(noPlural).replace(R"("name":"EUR")", R"("name":"eur")"), "EUR"},
      {R"({"code":"EUR"})", std::nullopt},
      {R"({"name":5})", std::nullopt},
      {QString(full).replace(R"("decimal_digits":2)", R"("decimal_digits":2.0)")
           .replace(R"("name":"Euro")", R"("name":"JPY")"),
       "JPY"},
      {"[]", std::nullopt},
  };
  for (const auto& c : cases) {
    store(head + (c.currency.isEmpty() ? QString() : ",\"currency\":" + c.currency) + "}");
    const auto loaded = load();
    ASSERT_TRUE(loaded.has_value()) << c.currency.toStdString();
    if (!c.expectedCode) {
      EXPECT_FALSE(loaded->currency().has_value()) << c.currency.toStdString();
      continue;
    }
    ASSERT_TRUE(loaded->currency().has_value()) << c.currency.toStdString();
    EXPECT_EQ(loaded->currency()->code(), *c.expectedCode) << c.currency.toStdString();
  }
  // A complete object is taken as stored, not replaced by the list's entry.
  store(head + ",\"currency\":" + full + "}");
  EXPECT_EQ(load()->currency(), kEuro);
}

TEST_F(QuitterDatabaseTest, IntegersPast32BitsComeBackAsStored) {
  for (const QString& big : {QStringLiteral("3000000000"), QStringLiteral("-3000000000"),
                             QStringLiteral("9223372036854775807")}) {
    const QString text =
        R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerPack":)" + big +
        R"(,"cigarettesPerDay":)" + big +
        R"(,"packPrice":5.0,"currency":{"code":"EUR","name":"Euro","namePlural":"euros",)"
        R"("symbol":"€","decimal_digits":)" + big +
        R"(,"decimal_separator":",","thousands_separator":".","symbol_on_left":false,)"
        R"("space_between_amount_and_symbol":true}})";
    store(text);
    const auto loaded = load();
    ASSERT_TRUE(loaded.has_value()) << big.toStdString();
    ASSERT_TRUE(loaded->currency().has_value()) << big.toStdString();
    EXPECT_EQ(loaded->currency()->decimalDigits(), big.toLongLong());
    save(Quitter(loaded->quitDate(), big.toLongLong(), big.toLongLong(), 5.0,
                 loaded->currency()));
    EXPECT_EQ(stored(), text);
  }
}

TEST_F(QuitterDatabaseTest, QuitDatesOutsideTheRangeAreRefusedBeforeAnythingChanges) {
  const Quitter kept(utc(2020, 1, 1, 0, 0, 0), 20, 10, 5.0, std::nullopt);
  save(kept);
  const QString before = stored();
  for (const QDateTime& date :
       {utc(9998, 11, 27, 0, 0, 0), utc(10000, 1, 2, 0, 0, 0), utc(274493, 1, 1, 0, 0, 0),
        QuitDateRange::end(), QuitDateRange::earliest().addMSecs(-1), utc(-5, 1, 1, 0, 0, 0)}) {
    SCOPED_TRACE(date.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_THROW(save(Quitter(date, 20, 10, 5.0, std::nullopt)), std::invalid_argument);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(currentQuitter(), kept);
  }
  for (const QDateTime& date : {utc(3000, 1, 1, 0, 0, 0), QuitDateRange::end().addMSecs(-1),
                                QuitDateRange::earliest()}) {
    SCOPED_TRACE(date.toString(Qt::ISODateWithMs).toStdString());
    const Quitter inside(date, 20, 10, 5.0, std::nullopt);
    save(inside);
    EXPECT_EQ(load(), inside);
  }
}

TEST_F(QuitterDatabaseTest, AStoredQuitDateOutsideTheRangeLoadsLikeADamagedText) {
  const auto text = [](const QString& date) {
    return R"({"quitDate":")" + date +
           R"(","cigarettesPerPack":20,"cigarettesPerDay":10,"packPrice":5.0,"currency":null})";
  };
  const struct {
    QString date;
    bool loads;
  } cases[] = {
      {"9998-11-27T00:00:00.000Z", false},
      {"+010000-01-02T00:00:00.000Z", false},
      {"+274493-01-01T00:00:00.000Z", false},
      {"0001-01-01T00:00:00.000Z", false},
      {"9979-12-31T23:59:59.999Z", true},
      {"3000-01-01T00:00:00.000Z", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date.toStdString());
    store(text(c.date));
    setCurrentQuitter(std::nullopt);
    EXPECT_EQ(load().has_value(), c.loads);
    EXPECT_EQ(currentQuitter().has_value(), c.loads);
    EXPECT_EQ(database().loadedText().has_value(), c.loads) << "the companions get no such date";
    EXPECT_EQ(stored(), text(c.date)) << "a failed load leaves the text as it is";
  }
}

}  // namespace

namespace {

TEST_F(QuitterDatabaseTest, TheCompanionsAreGivenTheRecordAsTheAppLoadsIt) {
  EXPECT_EQ(database().loadedText(), std::nullopt);
  store("not quit data");
  EXPECT_EQ(database().loadedText(), std::nullopt);
  // Kept as stored, shown by the app as 1 a pack at 1.0, in the contract's date form.
  store(QString::fromUtf8(
      R"({"quitDate":"2020-10-10T14:24:42.123456+02:00","cigarettesPerPack":0,)"
      R"("cigarettesPerDay":20,"packPrice":-2.5,"currency":{"code":"EUR","name":"Euro",)"
      R"("namePlural":"euros","symbol":"€","decimal_digits":2,"decimal_separator":",",)"
      R"("thousands_separator":".","symbol_on_left":false,"space_between_amount_and_symbol":true}})"));
  EXPECT_EQ(database().loadedText(),
            QString::fromUtf8(
                R"({"quitDate":"2020-10-10T12:24:42.123Z","cigarettesPerPack":1,)"
                R"("cigarettesPerDay":20,"packPrice":1.0,"currency":{"code":"EUR","name":"Euro",)"
                R"("namePlural":"euros","symbol":"€","decimal_digits":2,"decimal_separator":",",)"
                R"("thousands_separator":".","symbol_on_left":false,)"
                R"("space_between_amount_and_symbol":true}})"));
}

}  // namespace
