#pragma once

#include <QWidget>

// The samples of the design system in the theme that applies where it sits: the input fields,
// the fifteen text styles, the button families enabled and disabled, and the two sample bottom
// sheets.
class DesignSystemColumn : public QWidget {
  Q_OBJECT
 public:
  explicit DesignSystemColumn(QWidget* parent = nullptr);

 private:
  void showBottomSheetWithTitle();
  void showBottomSheetWithoutTitle();
};
