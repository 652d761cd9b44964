#include "common/infrastructure/platform/keyboard_visibility_controller_wrapper.h"

#include <QGuiApplication>
#include <QInputMethod>

KeyboardVisibilityControllerWrapper::KeyboardVisibilityControllerWrapper(QObject* parent)
    : QObject(parent) {
  QInputMethod* input = QGuiApplication::inputMethod();
  connect(input, &QInputMethod::visibleChanged, this,
          [this, input] { emit onChange(input->isVisible()); });
}

#include "moc_keyboard_visibility_controller_wrapper.cpp"
