#pragma once

#include <QWidget>

class ChooseNickForm;
class PrimaryButton;

// Asks a member without a nick to choose one (it cannot be changed later); closes with "done"
// once it is saved.
class ChooseNickScreen : public QWidget {
  Q_OBJECT
 public:
  explicit ChooseNickScreen(QWidget* parent = nullptr);

  ChooseNickForm* form() const { return m_form; }

 private:
  ChooseNickForm* m_form;
  PrimaryButton* m_save;
};
