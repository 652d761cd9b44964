#pragma once

#include <QString>
#include <QWidget>
#include <optional>

// The heading of a bottom sheet: the title widget when there is one, else the title text
// centred in the theme's small title style.
class AppBottomSheetTitle : public QWidget {
  Q_OBJECT
 public:
  explicit AppBottomSheetTitle(std::optional<QString> title, QWidget* titleWidget = nullptr,
                               QWidget* parent = nullptr);
};
