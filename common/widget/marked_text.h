#pragma once

#include <QList>
#include <QString>

// Message texts mark parts between two asterisks; the widget that shows a text decides whether a
// marked part is a link or bold. These cut a text into the spans to show, asterisks removed.
class MarkedText {
 public:
  enum class Kind { plain, link, bold };
  struct Span {
    Kind kind;
    QString text;
    int link = -1;  // the link's number, for Kind::link
    bool operator==(const Span&) const = default;
  };

  // One link: from the first asterisk that has a later one on its line to the last asterisk of
  // that line (two marked parts make one link running over the words between). Three spans;
  // a text without a marked part is one plain span, shown as it is.
  static QList<Span> singleLink(const QString& text);
  // A link per marked part, numbered from 0, while there are `linkCount` callbacks; a marked
  // part without a callback is plain.
  static QList<Span> links(const QString& text, int linkCount);
  // Each pair of asterisks marks a bold span; an asterisk without a partner stays visible.
  static QList<Span> boldSpans(const QString& text);
};
