/*
 * Turns a timeline entry into a view model once, then hands it with the stat to a single child
 * view chosen by widget family. The child fills this widget without margins, so any inset is the
 * child's own affair.
 */
#include "widget_extension/extension/system_small_widget_view.h"

#include <QVBoxLayout>

#include "widget_extension/extension/accessory_circular.h"
#include "widget_extension/extension/accessory_corner.h"
#include "widget_extension/extension/accessory_inline.h"
#include "widget_extension/extension/accessory_rectangular.h"
#include "widget_extension/extension/entry_view_model.h"
#include "widget_extension/extension/system_small.h"

SystemSmallWidgetView::SystemSmallWidgetView(const SimpleEntry& entry, VelmoraStat displayStat,
                                             const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  const auto model = entryViewModel(entry, true, context.locale);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Each case has to set this, as the layout takes it after the switch.
  QWidget* content = nullptr;
  switch (context.environment.family) {
    case WidgetFamily::accessoryCorner:
      content = new AccessoryCorner(displayStat, model, context);
      break;
    case WidgetFamily::accessoryCircular:
      content = new AccessoryCircular(displayStat, model, context);
      break;
    case WidgetFamily::accessoryRectangular:
      content = new AccessoryRectangular(displayStat, model, context);
      break;
    case WidgetFamily::accessoryInline:
      content = new AccessoryInline(displayStat, model, context);
      break;
    // A medium placement still shows just the one stat here, in the small layout.
    case WidgetFamily::systemSmall:
    case WidgetFamily::systemMedium:
      content = new SystemSmall(displayStat, model, context);
      break;
  }
  // Adding the child to the layout makes this view its parent, which is why it is created without
  // one and is deleted along with the view.
  layout->addWidget(content);
}

#include "moc_system_small_widget_view.cpp"
