#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "quitter/usecase/cravings/quitlines/quitline_service.h"

// The list of quitline countries for the bottom sheet, by native name; a tap closes the sheet
// with the row's code.
class QuitlineCountryPicker : public QWidget {
  Q_OBJECT
 public:
  QuitlineCountryPicker(QList<Quitlines::Service> services, const QString& selectedCode,
                        QWidget* parent = nullptr);

  // Sorted by native name, by plain code-unit comparison (no collation).
  static QList<Quitlines::Service> sortedByNativeName(QList<Quitlines::Service> services);
};
