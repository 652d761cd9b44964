#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class QVBoxLayout;

// Explains the sharing of data for advertising and reopens the ads consent form. It asks once
// whether a form is available; without one it shows only its title.
class ManageDataTrackingScreen : public QWidget {
  Q_OBJECT
 public:
  explicit ManageDataTrackingScreen(QWidget* parent = nullptr);

  bool isLoading() const { return m_loading; }

 private:
  QCoro::Task<> load();
  void showLoaded(bool consentFormAvailable);

  QVBoxLayout* m_body;
  QWidget* m_progress;
  bool m_loading = true;
};
