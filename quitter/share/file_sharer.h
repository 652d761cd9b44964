#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// Shares an existing file (no text) through the system share sheet.
class FileSharer {
 public:
  QCoro::Task<> share(const QString& filePath, QWidget* context) const;
};
