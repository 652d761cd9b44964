#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class AppLocalizations;
class RatingConditionTracker;

// The app's own rating sheet: a picture, "You're doing great!", why a rating helps, and three
// choices (rate now, maybe later, don't ask again). The choice, or closing the sheet without
// one, goes to analytics and to the prompt's conditions; rating opens the store's page.
class RateAppBottomSheet : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kPicture = "packages/common/assets/account/party-58.svg";

  explicit RateAppBottomSheet(const AppLocalizations& texts, QWidget* parent = nullptr);

  // Completes when the sheet has closed and its choice was handled.
  static QCoro::Task<> show(QWidget* context, std::shared_ptr<RatingConditionTracker> tracker);
};
