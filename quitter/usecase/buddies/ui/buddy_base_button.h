#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class AppButton;

// What every buddy button does: an optional confirmation, the action once with the label turned
// into a small progress indicator, and on failure the offline dialog (whose retry presses again)
// or the error dialog. Filled, or outlined as a borderless pill.
class BuddyBaseButton : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    // Given the button (for the screens it opens).
    std::function<QCoro::Task<>(QWidget* button)> action;
    QString label;
    bool showConfirmDialog = false;
    std::optional<QString> confirmDialogTitle;
    std::optional<QString> confirmDialogBody;
    bool outlined = false;
  };

  // Throws std::invalid_argument when a confirmation is asked for without its title or body.
  explicit BuddyBaseButton(Options options, QWidget* parent = nullptr);

  bool isBusy() const { return m_busy; }
  AppButton* button() const { return m_button; }
  void press();

 private:
  QCoro::Task<> run();
  void setBusy(bool busy);

  Options m_options;
  AppButton* m_button;
  bool m_busy = false;
};
