#pragma once

#include "quitter/usecase/community/api/ban_options_sheet.h"

// The community's way to the ban sheet: opens BanOptionsBottomSheet without waiting for it.
class ModerationBanOptionsSheet : public BanOptionsSheet {
 public:
  void show(QWidget* context, const QString& nick) override;
};
