#pragma once

#include <QAbstractButton>

// One choice of the report reasons: a round radio mark at the start and the label.
class ReportReasonTile : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ReportReasonTile(const QString& label, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
