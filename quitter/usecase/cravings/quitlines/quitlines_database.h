#pragma once

#include <QList>
#include <optional>

#include "quitter/usecase/cravings/quitlines/quitline_service.h"

// The national smoking-cessation services built into the app, one row per country in a fixed
// order. A number is listed only where it is the organisation's published one; rows without a
// number we could vouch for lead to the organisation's official page instead.
class QuitlinesDatabase {
 public:
  // `dutchCallBack`: the Netherlands' call-back form, when the remote switch offers it.
  static QList<Quitlines::Service> services(
      const std::optional<Quitlines::CustomService>& dutchCallBack);
};
