#pragma once

#include <QObject>

// Tells when the on-screen keyboard comes up (true) or goes away (false).
class KeyboardVisibilityControllerWrapper : public QObject {
  Q_OBJECT
 public:
  explicit KeyboardVisibilityControllerWrapper(QObject* parent = nullptr);

 signals:
  void onChange(bool visible);
};
