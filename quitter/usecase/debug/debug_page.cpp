/*
 * Collects the building blocks of the developer screens, so that they share one look and one way
 * of running things. A screen gets its scrolling body and `column` from `debugScrollingColumn`,
 * fills the column with titles, texts and buttons, and hands the body to `placeDebugPage`, which
 * frames it.
 */
#include "quitter/usecase/debug/debug_page.h"

#include <QVBoxLayout>

#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_actions.h"
#include "quitter/router/app_screens.h"
#include "quitter/usecase/debug/debug_button.h"

// Installs the screen's layout, so it is called once, on a screen that has none yet.
void placeDebugPage(QWidget* screen, const QString& title, QWidget* body,
                    QWidget* floatingActionButton) {
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(0, 0, 0, 0);
  AppScaffold::Options options;
  options.title = title;
  options.body = body;
  options.floatingActionButton = floatingActionButton;
  layout->addWidget(new AppScaffold(options));
}

QWidget* debugScrollingColumn(QVBoxLayout*& column) {
  auto* content = new QWidget;
  auto* outer = new QVBoxLayout(content);
  outer->setContentsMargins(16, 0, 16, 0);
  outer->setSpacing(0);
  // Callers add to this inner layout, so their widgets stay above the bottom box even when added
  // later. The stretch at the end takes the spare height and keeps a short page at the top.
  column = new QVBoxLayout;
  column->setSpacing(8);
  outer->addLayout(column);
  outer->addWidget(new SafeBottomBox);
  outer->addStretch();
  return new AppScrollArea(content);
}

QWidget* debugSectionTitle(const QString& text) {
  auto* title = new ThemedTextLabel(
      text, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleMedium; });
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  title->setContentsMargins(8, 8, 8, 8);
  return title;
}

QLabel* debugText(const QString& text, bool bold) {
  auto* label = new ThemedTextLabel(text, [bold](const QWidget* w) {
    // A copy, so making it bold leaves the theme's own style unchanged.
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
    if (bold) style.weight = 700;
    return style;
  });
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

AppButton* debugButton(const QString& label, std::function<void()> onPressed) {
  return new DebugButton(label, std::move(onPressed));
}

AppButton* debugActionButton(const QString& label, const QString& action, QWidget* context) {
  // The action is looked up by name on each press, not when the button is made. `context` is kept
  // as a plain pointer and has to live as long as the button can be pressed.
  return debugButton(label, [context, action] { getIt<DeveloperActions>()->run(action, context); });
}

void openDebugTarget(QWidget* context, const QString& screenClass, const QVariantMap& arguments) {
  runDetached(AppNavigator(context).push(AppScreens::create({screenClass, arguments}, screenClass)),
              "Opening " + screenClass + " failed");
}
