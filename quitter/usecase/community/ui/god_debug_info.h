#pragma once

#include <QLabel>
#include <optional>

// A message's ids for the top administrators: "backendId: <id>" and "localId: <id or ->", in a
// monospace font.
class GodDebugInfo : public QLabel {
  Q_OBJECT
 public:
  GodDebugInfo(qint64 id, const std::optional<QString>& localId, QWidget* parent = nullptr);
};
