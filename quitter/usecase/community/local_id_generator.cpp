/*
 * Builds random ids one character at a time from a fixed alphabet, using Qt's shared global
 * generator.
 */
#include "quitter/usecase/community/local_id_generator.h"

#include <QRandomGenerator>

const QString& LocalIdGenerator::alphabet() {
  static const QString characters = QString::fromUtf8(
      "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890!?¿¡-_.,:()[]");
  return characters;
}

QString LocalIdGenerator::generate(int length) {
  const QString& characters = alphabet();
  QString id;
  id.reserve(length);
  for (int i = 0; i < length; ++i) {
    // `bounded` excludes its upper limit, so 75 characters give indexes 0 to 74.
    id += characters.at(QRandomGenerator::global()->bounded(static_cast<int>(characters.size())));
  }
  return id;
}
