#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

class SquareCropView;

// Crops a picture square: the picture under a movable frame, the title, and a done button that
// closes with the cropped picture's file ("done" with its path); back gives up.
class SquareCropScreen : public QWidget {
  Q_OBJECT
 public:
  SquareCropScreen(QString file, QString title, QWidget* parent = nullptr);

  SquareCropView* view() const { return m_view; }
  QCoro::Task<> done();

 private:
  SquareCropView* m_view;
};
