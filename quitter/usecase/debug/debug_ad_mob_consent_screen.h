#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
enum class ConsentStatus;

// The advertising consent for developers: forget the answer, show the form (when required or
// always), open the ad network's inspector, and the consent status as it stands.
class DebugAdMobConsentScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugAdMobConsentScreen(QWidget* parent = nullptr);

  // "ConsentStatus.obtained".
  static QString statusText(ConsentStatus status);

 private:
  void readStatus();

  QPointer<QLabel> m_status;
};
