#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>
#include <optional>

// The text parameters of a back-end request, kept in insertion order. Setting a key that is
// already present replaces its value in place.
class RequestParameters {
 public:
  using Entry = QPair<QString, QString>;

  RequestParameters() = default;
  RequestParameters(std::initializer_list<Entry> entries);

  void set(const QString& key, const QString& value);
  std::optional<QString> value(const QString& key) const;
  bool isEmpty() const { return m_entries.isEmpty(); }
  const QList<Entry>& entries() const { return m_entries; }

  // Form encoding in entry order. Every byte outside the unreserved set is escaped, so a '+',
  // '&' or '=' inside a value arrives as itself.
  QByteArray toEncoded() const;
  // Reads an encoded query or form body; a '+' stands for a blank.
  static RequestParameters fromEncoded(const QByteArray& encoded);

  bool operator==(const RequestParameters& other) const = default;

 private:
  QList<Entry> m_entries;
};
