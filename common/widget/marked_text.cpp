#include "common/widget/marked_text.h"

#include <QRegularExpression>

namespace {
QString withoutAsterisks(QString text) { return text.remove('*'); }
}  // namespace

QList<MarkedText::Span> MarkedText::singleLink(const QString& text) {
  static const QRegularExpression marked(R"((?<=\*)(.*)(?=\*))");
  const QRegularExpressionMatch match = marked.match(text);
  if (!match.hasMatch()) return {{Kind::plain, text}};
  return {{Kind::plain, withoutAsterisks(text.left(match.capturedStart()))},
          {Kind::link, withoutAsterisks(match.captured()), 0},
          {Kind::plain, withoutAsterisks(text.mid(match.capturedEnd()))}};
}

QList<MarkedText::Span> MarkedText::links(const QString& text, int linkCount) {
  QList<Span> spans;
  const QStringList pieces = text.split('*');
  for (int i = 0; i < pieces.size(); ++i) {
    const int link = i / 2;
    if (i % 2 == 1 && link < linkCount) {
      spans.append({Kind::link, pieces[i], link});
    } else {
      spans.append({Kind::plain, pieces[i]});
    }
  }
  return spans;
}

QList<MarkedText::Span> MarkedText::boldSpans(const QString& text) {
  static const QRegularExpression marked(R"(\*(.*?)\*)");
  QList<Span> spans;
  qsizetype end = 0;
  for (auto it = marked.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.capturedStart() > end) {
      spans.append({Kind::plain, text.mid(end, match.capturedStart() - end)});
    }
    spans.append({Kind::bold, match.captured(1)});
    end = match.capturedEnd();
  }
  if (end < text.size()) spans.append({Kind::plain, text.mid(end)});
  return spans;
}
