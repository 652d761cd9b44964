#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class DataRowController;

// The watch screen's table: rows of one row type, each with its row controller.
class InterfaceTable : public QWidget {
  Q_OBJECT
 public:
  explicit InterfaceTable(double screenScale, QWidget* parent = nullptr);

  virtual int numberOfRows() const;
  // Replaces the rows by `count` new rows of `rowType` ("DataRow" is the one type).
  virtual void setNumberOfRows(int count, const QString& rowType);
  // None outside the rows.
  virtual DataRowController* rowController(int index) const;

 private:
  double m_screenScale;
  QList<DataRowController*> m_rows;
};
