#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QVBoxLayout>

#include "common/widget/app_snackbar.h"
#include "common/widget/app_top_banner.h"
#include "common/widget/detail_countdown/countdown_widget.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/text/app_text_with_bold_spans.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/widget_image.h"

namespace {

// The texts whose start must follow the layout direction, by object name. The texts are English
// in every layout, as catalogue fallbacks are (one is Hebrew): their own script must not decide
// their side.
const char* const kDirectedTexts[] = {
    "app_bar_title_text", "dialog_title",  "dialog_content",
    "countdown_title",    "countdown_body", "app_top_banner_message",
    "app_text_form_field_editor", "bold_spans_text", "snack_bar_text",
};

// A settings-like screen holding each kind of text, with a dialog and a snack bar over it.
AppScaffold* openSampleScreen(ScreenFixture& f) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->addWidget(new AppTopBanner(QColor(0xFF3D91E6), 0xE16A, "Live now", "Join", [] {}));
  AppTextFormField::Options field;
  field.labelText = "Nick";
  field.text = "ana";
  column->addWidget(new AppTextFormField(field));
  field.maxLines = 3;
  column->addWidget(new AppTextFormField(field));
  column->addWidget(new CountdownWidget(std::chrono::hours(5)));
  auto* bold = new AppTextWithBoldSpans("A *bold* word");
  bold->setObjectName("bold_spans_text");
  column->addWidget(bold);
  // A text in the other direction's script only is placed by the layout all the same.
  auto* hebrew = new AppTextWithBoldSpans(QString::fromUtf8("שלום *עולם*"));
  hebrew->setObjectName("bold_spans_text");
  column->addWidget(hebrew);
  column->addStretch(1);
  AppScaffold::Options options;
  options.title = "Settings";
  options.body = body;
  auto* screen = new AppScaffold(options);
  f.navigator->pushAndRemoveAll(std::make_unique<Route>(screen, RouteSettings{}));
  f.settle();
  AppSnackBar(screen).show("Saved");
  runDetached(ErrorDialog(screen, "Whoops!", "Try later").show(), "dialog");
  f.settle();
  return screen;
}

// The text's ink starts at the start side of the widget's layout direction.
void expectAtTheStartSide(QWidget* text, Qt::LayoutDirection direction) {
  ASSERT_EQ(text->layoutDirection(), direction);
  const QRect ink = drawnArea(widgetImage(*text), 0);
  ASSERT_FALSE(ink.isNull()) << "nothing painted";
  // Room on the end side, or the side of the text would show nothing.
  ASSERT_LT(ink.width(), text->width() - 30);
  const int fromStart =
      direction == Qt::RightToLeft ? text->width() - 1 - ink.right() : ink.left();
  EXPECT_LE(fromStart, 6);  // an editor keeps a few pixels for its cursor
}

void expectTextsAtTheStartSide(ScreenFixture& f, Qt::LayoutDirection direction) {
  for (const char* name : kDirectedTexts) {
    SCOPED_TRACE(name);
    const QList<QWidget*> texts = f.window.findChildren<QWidget*>(name);
    ASSERT_FALSE(texts.isEmpty());
    for (QWidget* text : texts) {
      // A many-line editor writes on its viewport.
      auto* area = qobject_cast<QAbstractScrollArea*>(text);
      expectAtTheStartSide(area ? area->viewport() : text, direction);
    }
  }
}

class TextDirectionTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  void TearDown() override { ServiceRegistry::instance().reset(); }
};

}  // namespace

TEST_P(TextDirectionTest, TextsStartAtTheStartSideOfTheLayoutAndFollowASwitch) {
  const QString language = QString::fromStdString(GetParam());
  ScreenFixture f(language);
  openSampleScreen(f);
  const Qt::LayoutDirection first = f.window.layoutDirection();
  {
    SCOPED_TRACE("as opened");
    expectTextsAtTheStartSide(f, first);
  }
  // A language switch turns the open window round.
  const Qt::LayoutDirection other =
      first == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
  f.window.setLayoutDirection(other);
  f.settle();
  SCOPED_TRACE("after the switch");
  expectTextsAtTheStartSide(f, other);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextDirectionTest,
                         ::testing::Values(std::string("en"), std::string("ar")));
