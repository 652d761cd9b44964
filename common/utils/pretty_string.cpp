#include "common/utils/pretty_string.h"

QString PrettyString::splitInHalf() const {
  if (!m_text.contains(' ')) return m_text;
  const qsizetype middle = m_text.size() / 2;
  const qsizetype before = m_text.lastIndexOf(' ', middle);
  const qsizetype after = m_text.indexOf(' ', middle + 1);
  qsizetype split;
  if (before < 0) {
    split = after;
  } else if (after < 0) {
    split = before;
  } else {
    split = middle - before < after - middle ? before : after;
  }
  return m_text.left(split) + '\n' + m_text.mid(split + 1);
}

QString PrettyString::removeBreakingLines() const {
  QString text = m_text;
  text.replace('\n', ' ');
  text.replace(QStringLiteral("  "), QStringLiteral(" "));
  return text.trimmed();
}

QString PrettyString::capitalize() const {
  if (m_text.isEmpty()) return m_text;
  // A character outside the basic plane is two code units: keep the pair together.
  const qsizetype first = m_text.at(0).isHighSurrogate() && m_text.size() > 1 ? 2 : 1;
  return m_text.left(first).toUpper() + m_text.mid(first);
}

namespace PrettyStringExtension {
QString removeExclamationsMarks(const QString& text) {
  QString result = text;
  result.remove(QChar('!'));
  result.remove(QChar(0x00A1));
  return result;
}
}  // namespace PrettyStringExtension
