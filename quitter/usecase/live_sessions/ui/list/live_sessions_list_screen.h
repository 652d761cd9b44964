#pragma once

#include <memory>

#include "common/widget/localized_widget.h"

class LiveSessionsChangeNotifier;
class QVBoxLayout;

// Every session in the user's language, in the back end's order: recorded ones with their
// picture, the others with their date, register and calendar buttons (or the live label). A tap
// opens the session.
class LiveSessionsListScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit LiveSessionsListScreen(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuildList();

  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
  const AppLocalizations* m_texts = nullptr;
  QWidget* m_scaffold = nullptr;
  QVBoxLayout* m_body = nullptr;
  QWidget* m_list = nullptr;
};
