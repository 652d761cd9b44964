#include "quitter/data/quitter_database.h"

#include <QCoro/QCoroFuture>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <cmath>

#include "common/utils/dart_date_time.h"
#include "common/utils/dart_json.h"
#include "common/utils/dart_json_object_writer.h"
#include "platform/async_mutex.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quit_date_range.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_data_log.h"

namespace {

// One queue for every instance: the later of two saves writes last.
AsyncMutex& saveOrder() {
  static AsyncMutex mutex;
  return mutex;
}

QString encode(const Quitter& quitter) {
  DartJsonObjectWriter json;
  json.addString("quitDate", DartDateTime::toIso8601Utc(quitter.quitDate()))
      .addInt("cigarettesPerPack", quitter.cigarettesPerPack())
      .addInt("cigarettesPerDay", quitter.cigarettesPerDay())
      .addDouble("packPrice", quitter.packPrice());
  if (quitter.currency()) {
    json.addObject("currency", quitter.currency()->toJson());
  } else {
    json.addNull("currency");
  }
  return json.text();
}

std::optional<QuitterCurrency> readCurrency(const QVariantMap& json) {
  const auto entry = json.constFind(QStringLiteral("currency"));
  if (entry == json.constEnd() || entry->typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap object = entry->toMap();
  try {
    return QuitterCurrency::fromJson(object);
  } catch (const InvalidQuitterCurrency&) {
    // An incomplete object still names its currency: its "name" is read as a code.
    const QVariant name = object.value(QStringLiteral("name"));
    if (name.typeId() != QMetaType::QString) return std::nullopt;
    return QuitterCurrency::fromCurrencyCode(name.toString());
  }
}

std::optional<Quitter> decode(const QString& text) {
  QVariant document;
  try {
    document = DartJson::decode(text.toUtf8());
  } catch (const DartJsonException&) {
    return std::nullopt;
  }
  if (document.typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap json = document.toMap();

  const QVariant quitDate = json.value(QStringLiteral("quitDate"));
  const QVariant perPack = json.value(QStringLiteral("cigarettesPerPack"));
  const QVariant perDay = json.value(QStringLiteral("cigarettesPerDay"));
  const QVariant packPrice = json.value(QStringLiteral("packPrice"));
  if (quitDate.typeId() != QMetaType::QString || !DartJson::isInteger(perPack) ||
      !DartJson::isInteger(perDay) || !DartJson::isDouble(packPrice)) {
    return std::nullopt;
  }
  const auto date = DartDateTime::parse(quitDate.toString());
  if (!date || !QuitDateRange::contains(*date)) return std::nullopt;
  return Quitter(*date, perPack.toLongLong(), perDay.toLongLong(), packPrice.toDouble(),
                 readCurrency(json));
}

}  // namespace

QuitterDatabase::QuitterDatabase() : m_store(getIt<PreferenceStore>()) {}

QuitterDatabase::QuitterDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QCoro::Task<> QuitterDatabase::saveQuitter(Quitter quitter) {
  if (!QuitDateRange::contains(quitter.quitDate())) {
    throw std::invalid_argument("Quit date is not valid or out of range");
  }
  if (!std::isfinite(quitter.packPrice())) {
    throw std::invalid_argument("Pack price cannot be written as JSON");
  }
  setCurrentQuitter(cleanWrongValues(quitter));

  // Everything below may outlive the caller's objects.
  const std::shared_ptr<PreferenceStore> store = m_store;
  QFuture<QString> encoded = QtConcurrent::run([copy = quitter] { return encode(copy); });
  const auto turn = co_await saveOrder().scoped();
  const QString text = co_await encoded;
  if (!co_await store->setString(kPreferenceKey, text)) {
    throw QuitterSaveFailed("The quit data could not be written");
  }
}

QCoro::Task<std::optional<Quitter>> QuitterDatabase::loadQuitter() {
  const std::optional<QString> text = m_store->getString(kPreferenceKey);
  if (!text) co_return std::nullopt;
  const std::optional<Quitter> stored = decode(*text);
  if (!stored) {
    qCWarning(lcQuitterData).noquote() << "Stored quit data cannot be read; starting without them";
    co_return std::nullopt;
  }
  Quitter cleaned = cleanWrongValues(*stored);
  setCurrentQuitter(cleaned);
  co_return cleaned;
}

std::optional<QString> QuitterDatabase::loadedText() const {
  const std::optional<QString> text = m_store->getString(kPreferenceKey);
  const std::optional<Quitter> stored = text ? decode(*text) : std::nullopt;
  if (!stored) return std::nullopt;
  return encode(cleanWrongValues(*stored));
}

Quitter QuitterDatabase::cleanWrongValues(const Quitter& quitter) {
  return Quitter(quitter.quitDate(), quitter.cigarettesPerPack() <= 0 ? 1 : quitter.cigarettesPerPack(),
                 quitter.cigarettesPerDay() <= 0 ? 1 : quitter.cigarettesPerDay(),
                 quitter.packPrice() > 0.0 ? quitter.packPrice() : 1.0, quitter.currency());
}
