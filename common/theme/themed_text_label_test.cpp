/*
 * Checks that labels of several classes keep text that looks like markup plain, however the text
 * reaches them. A table of factories is crossed with a table of markup texts; each label joins the
 * fixture's screen, the fixture settles, and only then are the label's format and text read. The
 * factories cover constructors as well as later setters.
 */
#include "common/theme/themed_text_label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_answer.h"
#include "common/theme/onboarding_title.h"
#include "common/theme/one_line_text_label.h"
#include "testing/common/screen_fixture.h"

namespace {

AppTextStyle themedLabelTestStyle(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.bodyLarge;
}

// Texts a back end or a person may send, which Qt would take for markup if it guessed.
const char* const kMarkupTexts[] = {
    "<b>bold</b>",
    "<h1 style=color:red>big</h1>",
    "<img src=\"file:///etc/hostname\">",
    "<a href=\"https://example.com\">link</a>",
};

// Pairs a name for failure messages with a factory; the label comes back without a parent, so the
// caller has to own it.
struct LabelClass {
  const char* name;
  std::function<QLabel*(const QString& text)> make;
};

const LabelClass kLabelClasses[] = {
    {"ThemedTextLabel",
     [](const QString& text) { return new ThemedTextLabel(text, themedLabelTestStyle); }},
    {"OneLineTextLabel",
     [](const QString& text) { return new OneLineTextLabel(text, themedLabelTestStyle); }},
    {"OneLineTextLabel::setFullText",
     [](const QString& text) {
       auto* label = new OneLineTextLabel("plain", themedLabelTestStyle);
       label->setFullText(text);
       return label;
     }},
    {"ThemedTextLabel::setText",
     [](const QString& text) {
       // Starts from harmless text, so the markup arrives through setText alone, after the
       // constructor has fixed the format.
       auto* label = new ThemedTextLabel("plain", themedLabelTestStyle);
       label->setText(text);
       return label;
     }},
    {"OnboardingTitle", [](const QString& text) { return new OnboardingTitle(text); }},
    {"OnboardingAnswer", [](const QString& text) { return new OnboardingAnswer(text); }},
};

}  // namespace

TEST(ThemedTextLabels, ShowMarkupInAnOutsideTextAsWritten) {
  ScreenFixture fixture;
  for (const LabelClass& labelClass : kLabelClasses) {
    for (const char* markup : kMarkupTexts) {
      const QString text = QString::fromUtf8(markup);
      // Declared after the fixture, so the label is destroyed first and leaves its parent; the
      // screen then has no child left to delete a second time.
      std::unique_ptr<QLabel> label(labelClass.make(text));
      fixture.screen->layout()->addWidget(label.get());
      fixture.settle();
      const std::string what = std::string(labelClass.name) + " " + markup;
      // The format needs its own check: text() returns the raw string even when QLabel would draw
      // it as markup.
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << what;
      EXPECT_EQ(label->text(), text) << what;
    }
  }
}
