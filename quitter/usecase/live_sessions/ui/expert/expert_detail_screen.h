#pragma once

#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/live_sessions/api/expert_details.h"

// An expert's page: picture, name, job title, the professional registry's page when known, and
// the biography; screenshots are blocked while it shows.
class ExpertDetailScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit ExpertDetailScreen(ExpertDetails expert, QWidget* parent = nullptr);
  // An expert whose texts come from the catalogue (the built-in one), in the app's language.
  explicit ExpertDetailScreen(std::function<ExpertDetails(const AppLocalizations&)> expertOf,
                              QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  std::function<ExpertDetails(const AppLocalizations&)> m_expertOf;
  QWidget* m_page = nullptr;
};
