#pragma once

#include "common/widget/text/app_text_with_links.h"

// Which acceptance line is shown.
enum class AcceptTosWidgetFor { createUser };

// The line by which the user accepts the terms: its two links open the terms of service and the
// privacy policy over the current screen.
class AcceptTosWidget : public AppTextWithLinks {
  Q_OBJECT
 public:
  explicit AcceptTosWidget(AcceptTosWidgetFor what, QWidget* parent = nullptr);
};
