#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <chrono>
#include <optional>

class QWidget;

// Confirms a success with a message at the bottom of the window for four seconds; messages in
// a row wait their turn.
class AppSnackBar {
 public:
  explicit AppSnackBar(QWidget* context) : m_context(context) {}

  void show(const QString& message, std::optional<QColor> backgroundColor = std::nullopt) const;

  static constexpr std::chrono::seconds kDuration{4};

 private:
  QPointer<QWidget> m_context;
};
