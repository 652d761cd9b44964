#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string_view>

// The plural forms of one message; an absent form has no data.
struct PluralForms {
  std::u16string_view zero, one, two, few, many, other;
};

// The texts of one locale, indexed by message. In a pattern the code unit i + 1 (1 to 6) stands
// for the message's parameter i.
struct MessageTable {
  const std::u16string_view* texts;
  const PluralForms* plurals;
};

// How a plural message writes its count: plain digits, or with the locale's digit grouping.
enum class CountStyle { plain, grouped };

// Hands out a locale's texts and assembles its messages. Plural forms follow the CLDR rules of
// the catalogue's own locale, whatever the device's locale is.
class MessageCatalogue {
 public:
  MessageCatalogue(const QString& localeName, const MessageTable& table);
  ~MessageCatalogue();
  MessageCatalogue(const MessageCatalogue&) = delete;
  MessageCatalogue& operator=(const MessageCatalogue&) = delete;

  const QString& localeName() const { return m_localeName; }

  // A text without parameters; no copy is made.
  QString text(int index) const;
  // A text with its parameters put in place.
  QString format(int index, std::initializer_list<QStringView> args) const;
  // The form that the count selects, with the parameters put in place; the count itself goes
  // in at countPosition (whatever args holds there).
  QString plural(int index, qint64 count, int countPosition, CountStyle style,
                 std::initializer_list<QStringView> args) const;

 private:
  struct Rules;
  const Rules& rules() const;
  std::u16string_view selectForm(const PluralForms& forms, qint64 count) const;

  QString m_localeName;
  const MessageTable* m_table;
  // Built on the first plural message: plain catalogue look-ups stay cheap.
  mutable std::once_flag m_rulesOnce;
  mutable std::unique_ptr<Rules> m_rules;
};
