/*
 * Fills a label once, at construction, with two lines of text; a missing local id becomes a dash.
 */
#include "quitter/usecase/community/ui/god_debug_info.h"

#include <QFontDatabase>

GodDebugInfo::GodDebugInfo(qint64 id, const std::optional<QString>& localId, QWidget* parent)
    : QLabel(parent) {
  setObjectName("god_debug_info");
  // Plain text keeps markup in a local id from being interpreted.
  setTextFormat(Qt::PlainText);
  setText(QStringLiteral("backendId: %1\nlocalId: %2").arg(id).arg(localId.value_or("-")));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(11);
  setFont(font);
}

#include "moc_god_debug_info.cpp"
