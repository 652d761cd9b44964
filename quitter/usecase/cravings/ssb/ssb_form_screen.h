#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class SsbForm;

// The Dutch quitline's call-back request: name, phone, e-mail and an optional time window.
// Fields are checked only when the request button is pressed.
class SsbFormScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SsbFormScreen(QWidget* parent = nullptr);

  QCoro::Task<> submit();

 private:
  SsbForm* m_form;
};
