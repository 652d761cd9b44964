/*
 * Picks the content for the widget's family and puts it in a layout without margins. Only the
 * medium size reads the entry; the other families ignore it and show branding.
 */
#include "widget_extension/extension/main_widget_view.h"

#include <QVBoxLayout>

#include "widget_extension/extension/accessory_circular.h"
#include "widget_extension/extension/accessory_corner.h"
#include "widget_extension/extension/accessory_inline.h"
#include "widget_extension/extension/accessory_rectangular.h"
#include "widget_extension/extension/entry_view_model.h"
#include "widget_extension/extension/system_medium.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"

MainWidgetView::MainWidgetView(const SimpleEntry& entry, const WidgetViewContext& context,
                               QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* content = nullptr;
  // Each case must either set content or add its own widget and return. There is no default, so a
  // new family needs a case here.
  switch (context.environment.family) {
    case WidgetFamily::systemMedium:
      // False asks for the long form, where time won back carries its unit, as in "0 days".
      content = new SystemMedium(entryViewModel(entry, false, context.locale), context);
      break;
    case WidgetFamily::accessoryCorner:
      // The empty figure selects the logo form here and in the accessory cases below, so the
      // entry's quit data never reaches them.
      content = new AccessoryCorner(std::nullopt, std::nullopt, context);
      break;
    case WidgetFamily::accessoryCircular:
      content = new AccessoryCircular(std::nullopt, std::nullopt, context);
      break;
    case WidgetFamily::accessoryRectangular:
      content = new AccessoryRectangular(std::nullopt, std::nullopt, context);
      break;
    case WidgetFamily::accessoryInline:
      content = new AccessoryInline(std::nullopt, std::nullopt, context);
      break;
    case WidgetFamily::systemSmall: {
      const double side = WidgetFamilies::size(WidgetFamily::systemSmall).width() / 2;
      content = new WidgetIcon(
          WidgetImages::named("circularLogo", side, context.environment.displayScale), side,
          context);
      // The icon is added here, centred at half the widget's width, and the return skips the
      // shared call below, which would add it a second time without alignment.
      layout->addWidget(content, 0, Qt::AlignCenter);
      return;
    }
  }
  layout->addWidget(content);
}

#include "moc_main_widget_view.cpp"
