#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The emojis of the chat's emoji keyboard by category, from ICU's emoji properties: every code
// point shown as an emoji by default, skin-tone modifiers and flag letters left out.
class EmojiCatalogue {
 public:
  struct Category {
    QString name;
    QString icon;  // a Material icon's name
    QStringList emojis;
  };

  // In keyboard order; an emoji is in the first category whose ranges hold it.
  static const QList<Category>& categories();
};
