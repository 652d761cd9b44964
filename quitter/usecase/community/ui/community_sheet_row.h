#pragma once

#include <QAbstractButton>
#include <QList>

// A row of the community's bottom sheets: optional leading and trailing widgets around a label,
// a wash under the pointer, a tap.
class CommunitySheetRow : public QAbstractButton {
  Q_OBJECT
 public:
  CommunitySheetRow(QWidget* leading, const QString& label, QWidget* trailing, int height,
                    QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_height;
  QWidget* m_labelSlot;
};
