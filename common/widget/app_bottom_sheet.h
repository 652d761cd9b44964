#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/navigation/navigation_result.h"

struct AppBottomSheetOptions {
  std::optional<QString> title;
  // None: the theme's sheet colour.
  std::optional<QColor> backgroundColor;
  // The sheet may take the whole height (else at most 9/16 of it).
  bool isScrollControlled = false;
  // A tap above the sheet closes it.
  bool isDismissible = true;
  // Dragging the sheet down closes it.
  bool enableDrag = true;
  bool showDragHandle = true;
  // Keeps clear of the status bar too.
  bool useSafeArea = false;
  // The content reaches under the navigation bar.
  bool extendBodyBehindNavigationBar = false;
};

// The style the sheet asks of the system's navigation bar: transparent, its icons light on a
// dark theme and dark on a light one, no contrast scrim.
struct NavigationBarStyle {
  QColor color = Qt::transparent;
  bool lightIcons = false;
  bool contrastEnforced = false;
};

// The surface of the app's modal bottom sheet: rounded top corners, a drag handle, an optional
// title over the content, full width, clear of the side and bottom system insets.
class AppBottomSheet : public QWidget {
  Q_OBJECT
 public:
  // `insets`: the view's system insets where the sheet opens.
  AppBottomSheet(QWidget* content, AppBottomSheetOptions options, const QMargins& insets,
                 QWidget* parent = nullptr);

  NavigationBarStyle navigationBarStyle() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

  static constexpr double kTopCornerRadius = 16.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  AppBottomSheetOptions m_options;
  std::optional<double> m_dragStartY;
  int m_restingY = 0;
};

// Opens `builder`'s content in the app's modal bottom sheet and completes with what the sheet
// closes with (none when it is dismissed).
QCoro::Task<std::optional<NavigationResult>> showAppBottomSheet(QWidget* context,
                                                                std::function<QWidget*()> builder,
                                                                AppBottomSheetOptions options = {});
