#pragma once

#include <QColor>
#include <QList>
#include <QWidget>
#include <optional>

#include "common/widget/scaffold/app_bar_button.h"

class PositionedAppBarButton;
class PositionedAppbarActions;

struct AppTransparentScaffoldOptions {
  QWidget* body = nullptr;
  QList<QWidget*> actions;
  AppBarButton button = AppBarButton::back;
  std::optional<QColor> buttonColor;
  // A half-transparent band under the status bar.
  bool showTranslucidTopBox = true;
  // A half-transparent app bar instead of the band.
  bool showAppBar = false;
  bool extendBodyBehindAppBar = false;
  QWidget* bottomNavigationBar = nullptr;
};

// The page for full-bleed content: the back or close button and the actions float over it.
class AppTransparentScaffold : public QWidget {
  Q_OBJECT
 public:
  using Options = AppTransparentScaffoldOptions;

  explicit AppTransparentScaffold(Options options, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Options m_options;
  QWidget* m_appBar = nullptr;
  QWidget* m_topBox = nullptr;
  PositionedAppBarButton* m_button = nullptr;
  PositionedAppbarActions* m_actions = nullptr;
};
