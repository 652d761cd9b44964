#include "quitter/gallery/screen_layout_check.h"

#include <QScrollBar>

#include "common/theme/one_line_text_label.h"
#include "common/widget/button/app_button.h"
#include "common/widget/dialogs/scrolling_dialog_content.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/adaptive_text.h"

namespace {

// A text shown cut where it should be read whole: a button's label, a one-line title (one that
// has a short variant may show it, not cut that too).
void addElidedTexts(const QWidget* window, QStringList& faults) {
  const auto fault = [&faults](const QWidget* widget, const QString& shown, const QString& full) {
    faults << QStringLiteral("the %1 \"%2\" shows \"%3\" for \"%4\"")
                  .arg(widget->metaObject()->className(), widget->objectName(), shown, full);
  };
  for (const AppButton* button : window->findChildren<AppButton*>()) {
    if (button->isVisible() && button->shownLabel() != button->text()) {
      fault(button, button->shownLabel(), button->text());
    }
  }
  // Names people chose may be of any length: their rows cut them on purpose.
  const QStringList peoplesNames = {QStringLiteral("buddy_row_nick"),
                                    QStringLiteral("muted_user_nick")};
  for (const OneLineTextLabel* label : window->findChildren<OneLineTextLabel*>()) {
    if (peoplesNames.contains(label->objectName())) continue;
    if (label->isVisible() && label->text() != label->fullText()) {
      fault(label, label->text(), label->fullText());
    }
  }
  for (const AdaptiveText* title : window->findChildren<AdaptiveText*>()) {
    if (title->isVisible() && title->shownText().endsWith(QChar(0x2026))) {
      fault(title, title->shownText(), QString());
    }
  }
}

}  // namespace

QStringList ScreenLayoutCheck::faultsIn(const QWidget* window) {
  QStringList faults;
  for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
    if (!bar->isVisible()) continue;
    const QWidget* area = bar->parentWidget();
    while (area && !qobject_cast<const QAbstractScrollArea*>(area)) area = area->parentWidget();
    // The long-text dialog's bar is drawn as the thin thumb its dialog asks for.
    if (qobject_cast<const ScrollingDialogContent*>(area)) continue;
    faults << QStringLiteral("a desktop scroll bar shows in %1 \"%2\"")
                  .arg(area ? area->metaObject()->className() : "no scroll area",
                       area ? area->objectName() : QString());
  }
  for (const AppScaffold* scaffold : window->findChildren<AppScaffold*>()) {
    const QWidget* button = scaffold->floatingActionButton();
    if (!scaffold->isVisible() || !button || !button->isVisible()) continue;
    const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
    if (at.isEmpty() || !window->rect().contains(at)) {
      faults << QStringLiteral("the floating button \"%1\" lies at %2,%3 %4x%5, not inside the window")
                    .arg(button->objectName())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(at.width())
                    .arg(at.height());
    }
  }
  addElidedTexts(window, faults);
  return faults;
}
