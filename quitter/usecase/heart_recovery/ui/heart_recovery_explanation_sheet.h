#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppLocalizations;

// What the resting heart rate is and why it falls after quitting, with the sources of the texts.
class HeartRecoveryExplanationSheet : public QWidget {
  Q_OBJECT
 public:
  explicit HeartRecoveryExplanationSheet(const AppLocalizations& texts, QWidget* parent = nullptr);
  static QCoro::Task<> show(QWidget* context);

 private:
  // Closes the sheet, then opens the page.
  void open(const QString& url);
};
