/*
 * Lays out samples of the design system in one column: text fields, text styles, button families
 * and two bottom sheets. Nothing here fixes a theme: the text samples and headings look theirs up
 * from the widget they sit in, so the same column can be shown under different themes. The text
 * styles come from a table of member pointers that DesignTextSample resolves when it is attached
 * or shown. The button families pass through a maker function that is called once with an action
 * and once without. The sheet buttons hand a content builder to showAppBottomSheet and let the
 * resulting task run detached.
 */
#include "quitter/usecase/debug/design_system_column.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>

#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/button/secondary_button.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/usecase/debug/debug_list_tile.h"

namespace {

using DesignTextStyleOf = AppTextStyle AppTextTheme::*;

// Pairs the text to show with a pointer to a member of AppTextTheme. The pointer names a style
// without needing a theme, so the table can be constexpr.
struct DesignTextStyle {
  const char* name;
  DesignTextStyleOf style;
};

// The samples appear in the order of these rows, and a further style needs just another row.
constexpr DesignTextStyle kDesignTextStyles[] = {
    {"Display large", &AppTextTheme::displayLarge},
    {"Display medium", &AppTextTheme::displayMedium},
    {"Display small", &AppTextTheme::displaySmall},
    {"Headline large", &AppTextTheme::headlineLarge},
    {"Headline medium", &AppTextTheme::headlineMedium},
    {"Headline small", &AppTextTheme::headlineSmall},
    {"Title large", &AppTextTheme::titleLarge},
    {"Title medium", &AppTextTheme::titleMedium},
    {"Title small", &AppTextTheme::titleSmall},
    {"Body large", &AppTextTheme::bodyLarge},
    {"Body medium", &AppTextTheme::bodyMedium},
    {"Body small", &AppTextTheme::bodySmall},
    {"Label large", &AppTextTheme::labelLarge},
    {"Label medium", &AppTextTheme::labelMedium},
    {"Label small", &AppTextTheme::labelSmall},
};

// A text style's name written in it, centred; a word wider than the column breaks where it must,
// so that the largest styles fit half a phone.
class DesignTextSample : public QWidget {
 public:
  // The Ignored policy makes the layout disregard the width hint, so a long sample cannot widen
  // the column. It takes the width it is given and grows in height instead.
  DesignTextSample(const QString& text, DesignTextStyleOf style) : m_text(text), m_style(style) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  bool hasHeightForWidth() const override { return true; }
  // Measures with the same lay function that paintEvent uses, so the reserved height and the drawn
  // lines agree. Rounding up keeps a fraction of a pixel: 40.3 becomes 41, and the last line is
  // not cut off.
  int heightForWidth(int width) const override {
    QTextLayout layout(m_text, font());
    return qCeil(lay(layout, width));
  }
  // The height depends on the width, so 160 is assumed while there is none. Measuring at zero
  // would break the text into tiny pieces and give a far too large height.
  QSize sizeHint() const override { return {0, heightForWidth(width() > 0 ? width() : 160)}; }

 protected:
  // These events can mean a different theme. The setFont call in applyStyle raises FontChange,
  // which is not among them, so the handler does not call itself again.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
      applyStyle();
    }
    QWidget::changeEvent(event);
  }
  // ParentChange reaches just the widget that is moved. If an ancestor is attached to the themed
  // window later, this sample hears nothing of it, so the style is applied again when it is shown.
  void showEvent(QShowEvent* event) override {
    applyStyle();
    QWidget::showEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QTextLayout layout(m_text, font());
    lay(layout, width());
    QPainter painter(this);
    painter.setPen(m_color);
    layout.draw(&painter, {0, 0});
  }

 private:
  void applyStyle() {
    const AppTextStyle style = AppThemeData::of(this).textTheme.*m_style;
    const QFont styled = style.font(font());
    // A style without a colour of its own falls back to the palette's text colour.
    m_color = style.color.value_or(palette().color(QPalette::WindowText));
    // The height changes with the font alone, so the layout is asked to measure again only when
    // the font differs. The repaint below happens in either case, because the colour may have
    // changed by itself.
    if (styled != font()) {
      setFont(styled);
      updateGeometry();
    }
    update();
  }
  // Lays the lines centred in `width`; their total height.
  double lay(QTextLayout& layout, int width) const {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // createLine returns an invalid line once the text is used up, which ends the loop; an empty
    // text may end with little or no height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width has to be set before height is read, as it decides what the line holds. It is
      // kept at 1 or more. With two lines of height 20, the positions are 0 and 20 and the result
      // is 40.
      line.setLineWidth(std::max(width, 1));
      line.setPosition({0, y});
      y += line.height();
    }
    layout.endLayout();
    return y;
  }

  QString m_text;
  DesignTextStyleOf m_style;
  // Set by applyStyle and read by paintEvent; the showEvent handler fills it before the first
  // painting.
  QColor m_color;
};

// A button family's sample: `make` builds it with the action given (none: disabled).
using DesignButtonMaker = std::function<QWidget*(const QString& label, std::function<void()>)>;

// make runs twice and has to return a new widget each time, since both results are placed in the
// column.
void addDesignButtonFamily(QVBoxLayout* column, const QString& heading,
                           const DesignButtonMaker& make) {
  column->addSpacing(32);
  auto* title = new ThemedTextLabel(
      heading, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
  column->addWidget(title);
  column->addSpacing(8);
  // The empty lambda does nothing, yet it makes a std::function that holds a target. The braces in
  // the second call give one without a target, and that difference is what enables or disables the
  // sample.
  column->addWidget(make("Enabled button", [] {}));
  column->addSpacing(8);
  column->addWidget(make("Disabled button", {}));
}

// An absent optional leaves that part of the field out, which is not the same as passing an empty
// string.
QWidget* designTextField(std::optional<QString> hint, std::optional<QString> label) {
  AppTextFormField::Options options;
  options.hintText = std::move(hint);
  options.labelText = std::move(label);
  return new AppTextFormField(options);
}

// This AppButton constructor takes no action, so it is set afterwards. An empty one is passed on
// unchanged, which is how the disabled sample is made.
QWidget* designPlainButton(AppButton::Kind kind, const QString& label,
                           std::function<void()> onPressed) {
  auto* button = new AppButton(kind, label);
  button->setOnPressed(std::move(onPressed));
  return button;
}

}  // namespace

DesignSystemColumn::DesignSystemColumn(QWidget* parent) : QWidget(parent) {
  setObjectName("design_system_column");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  // The layout adds no gaps of its own, so the distances are exactly the addSpacing values between
  // the widgets.
  column->setSpacing(0);
  // The four fields cover the combinations of hint and label: neither, hint, label, both.
  column->addWidget(designTextField({}, {}));
  column->addSpacing(8);
  column->addWidget(designTextField("Hint text", {}));
  column->addSpacing(8);
  column->addWidget(designTextField({}, "Label text"));
  column->addSpacing(8);
  column->addWidget(designTextField("Hint text", "Label text"));
  column->addSpacing(32);
  for (const DesignTextStyle& sample : kDesignTextStyles) {
    column->addWidget(new DesignTextSample(sample.name, sample.style));
  }

  addDesignButtonFamily(column, "AppElevatedButton", [](const QString& label, auto onPressed) {
    return new AppElevatedButton(label, std::move(onPressed));
  });
  addDesignButtonFamily(column, "AppTextButton", [](const QString& label, auto onPressed) {
    return new AppTextButton(label, std::move(onPressed));
  });
  addDesignButtonFamily(column, "PrimaryButton", [](const QString& label, auto onPressed) {
    return new PrimaryButton(label, std::move(onPressed));
  });
  addDesignButtonFamily(column, "SecondaryButton", [](const QString& label, auto onPressed) {
    return new SecondaryButton(label, std::move(onPressed));
  });
  // The three regular families use AppButton directly and differ just in the kind passed, for
  // comparison with the named classes above.
  addDesignButtonFamily(column, "Regular ElevatedButton", [](const QString& label, auto onPressed) {
    return designPlainButton(AppButton::Kind::elevated, label, std::move(onPressed));
  });
  addDesignButtonFamily(column, "Regular OutlinedButton", [](const QString& label, auto onPressed) {
    return designPlainButton(AppButton::Kind::outlined, label, std::move(onPressed));
  });
  addDesignButtonFamily(column, "Regular TextButton", [](const QString& label, auto onPressed) {
    return designPlainButton(AppButton::Kind::text, label, std::move(onPressed));
  });

  column->addSpacing(32);
  column->addWidget(new ThemedTextLabel(
      "Bottom sheets", [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; }));
  column->addSpacing(8);
  // Capturing this is sound because the layout makes the button a child of this column, so it is
  // destroyed together with it.
  auto* withTitle = new AppOutlineButton("With title", [this] { showBottomSheetWithTitle(); });
  withTitle->setObjectName("design_system_sheet_with_title");
  column->addWidget(withTitle);
  column->addSpacing(8);
  auto* withoutTitle =
      new AppOutlineButton("Without title", [this] { showBottomSheetWithoutTitle(); });
  withoutTitle->setObjectName("design_system_sheet_without_title");
  column->addWidget(withoutTitle);
  column->addSpacing(32);
  column->addWidget(new SafeBottomBox);
}

void DesignSystemColumn::showBottomSheetWithTitle() {
  // The builder captures nothing, so it does not depend on this function's locals if it is called
  // after the function has returned.
  const auto builder = [] {
    auto* tiles = new QWidget;
    auto* column = new QVBoxLayout(tiles);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    const std::pair<char32_t, const char*> entries[] = {
        {0xE593, "Share"}, {0xE190, "Copy link"}, {0xE1BB, "Delete"}};
    for (const auto& [icon, title] : entries) {
      auto* tile = new DebugListTile(icon, title, {});
      // The tile is also the context object, so the connection ends with it. The navigator is
      // looked up from the tile, which sits inside the sheet, so pop closes the sheet and not the
      // page behind it.
      QObject::connect(tile, &QAbstractButton::clicked, tile, [tile] { AppNavigator(tile).pop(); });
      column->addWidget(tile);
    }
    return tiles;
  };
  AppBottomSheetOptions options;
  options.title = QStringLiteral("Bottom sheet title");
  runDetached(showAppBottomSheet(this, builder, options), "The sample sheet failed");
}

void DesignSystemColumn::showBottomSheetWithoutTitle() {
  const auto builder = [] {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 8, 24, 8);
    column->setSpacing(0);
    auto* text = new ThemedTextLabel(
        "This is a bottom sheet using the Velmora theme with rounded top corners and no title.",
        [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    // Without wrapping the label would ask for the width of the whole sentence in one line.
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(24);
    auto* gotIt = new PrimaryButton("Got it", {});
    // The handler needs the button's own pointer, so the button is first made without an action
    // and receives it here.
    gotIt->setOnPressed([gotIt] { AppNavigator(gotIt).pop(); });
    column->addWidget(gotIt);
    return content;
  };
  // No options are passed, so the sheet opens with the default ones and without a title.
  runDetached(showAppBottomSheet(this, builder), "The sample sheet failed");
}

#include "moc_design_system_column.cpp"
