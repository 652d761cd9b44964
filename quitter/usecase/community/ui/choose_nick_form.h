#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

class AppTextFormField;

// The nick field and its saving, shared by the nick screen and the change-nick dialog: the
// field checks the nick rules, or shows the server's refusal until the text changes; a failed
// save keeps checking on every change. Once the nick is saved, the screen or dialog holding the
// form closes with "done".
class ChooseNickForm : public QWidget {
  Q_OBJECT
 public:
  explicit ChooseNickForm(const QString& nick, QWidget* parent = nullptr);

  AppTextFormField* field() const { return m_field; }
  bool isBusy() const { return m_busy; }
  // Ignored while a save runs.
  QCoro::Task<> save();

 signals:
  void busyChanged(bool busy);

 private:
  std::optional<QString> check(const QString& text) const;
  void setBusy(bool busy);

  AppTextFormField* m_field;
  std::optional<QString> m_serverError;
  bool m_checking = false;
  bool m_busy = false;
};
