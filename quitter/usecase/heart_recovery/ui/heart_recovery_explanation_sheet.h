#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppLocalizations;

// What the resting heart rate is and why it falls after quitting.
class HeartRecoveryExplanationSheet : public QWidget {
  Q_OBJECT
 public:
  explicit HeartRecoveryExplanationSheet(const AppLocalizations& texts, QWidget* parent = nullptr);
  static QCoro::Task<> show(QWidget* context);
};
