#pragma once

#include <QtGlobal>

// While it lives, drops the line Qt's font matching prints each time it tries a body family on a
// script that family has no shaping tables for ("OpenType support missing for ..."): the next
// family or the system's fallback draws the text, so it is no fault. Every other line goes on to
// the handler that was installed before.
class FontFallbackLogFilter {
 public:
  FontFallbackLogFilter();
  ~FontFallbackLogFilter();
  FontFallbackLogFilter(const FontFallbackLogFilter&) = delete;
  FontFallbackLogFilter& operator=(const FontFallbackLogFilter&) = delete;

  static bool isFallbackNoise(QtMsgType type, const QString& message);

 private:
  static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QtMessageHandler m_previous;
  FontFallbackLogFilter* m_outer;
};
