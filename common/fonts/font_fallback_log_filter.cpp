#include "common/fonts/font_fallback_log_filter.h"

#include <QRegularExpression>

namespace {

FontFallbackLogFilter* g_activeFilter = nullptr;

}  // namespace

FontFallbackLogFilter::FontFallbackLogFilter()
    : m_previous(qInstallMessageHandler(filter)), m_outer(g_activeFilter) {
  g_activeFilter = this;
}

FontFallbackLogFilter::~FontFallbackLogFilter() {
  qInstallMessageHandler(m_previous);
  g_activeFilter = m_outer;
}

bool FontFallbackLogFilter::isFallbackNoise(QtMsgType type, const QString& message) {
  static const QRegularExpression noise(
      QStringLiteral(R"(^\s*OpenType support missing for "[^"]*", script \d+$)"));
  return type == QtWarningMsg && noise.match(message).hasMatch();
}

void FontFallbackLogFilter::filter(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  if (isFallbackNoise(type, message) || !g_activeFilter) return;
  // Qt hands back its default handler when none was installed, so there always is one.
  g_activeFilter->m_previous(type, context, message);
}
