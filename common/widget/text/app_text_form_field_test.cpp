/*
 * Checks the form field through its public behaviour: line count and editor kind, read-only
 * colour, validation, typing and the suffix's layout. Each test fills an Options value, hands it
 * to the fixture's add(), which puts the field on a screen and settles it, and then reads the
 * field or sends key events to its inner editor.
 */
#include "common/widget/text/app_text_form_field.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/theme/app_feature_colors.h"
#include "common/widget/button/app_text_button.h"
#include "testing/common/screen_fixture.h"

namespace {

class FormFieldTest : public ::testing::Test {
 protected:
  // Takes the options by value, so a test can alter its own copy and add a second field. The field
  // goes into the screen's layout, and settling comes before the tests measure anything.
  AppTextFormField* add(AppTextFormField::Options options) {
    auto* field = new AppTextFormField(std::move(options));
    f.screen->layout()->addWidget(field);
    f.settle();
    return field;
  }
  ScreenFixture f;
};

}  // namespace

TEST_F(FormFieldTest, LinesByObscurityAndLimits) {
  struct Case {
    bool obscure;
    std::optional<int> maxLines;
    std::optional<int> minLines;
    QString text;
    int lines;
    bool singleLineEditor;
  };
  // Obscured text has one line despite a maximum of 3; a minimum of 3 lifts one line to 3; a
  // maximum of 3 cuts five lines to 3; without limits all five count.
  const Case cases[] = {
      {true, 3, std::nullopt, "secret", 1, true},
      {false, 1, std::nullopt, "one", 1, true},
      {false, 3, 3, "one", 3, false},
      {false, 3, std::nullopt, "a\nb\nc\nd\ne", 3, false},
      {false, std::nullopt, std::nullopt, "a\nb\nc\nd\ne", 5, false},
  };
  for (const Case& c : cases) {
    AppTextFormField::Options options;
    options.obscureText = c.obscure;
    options.maxLines = c.maxLines;
    options.minLines = c.minLines;
    options.text = c.text;
    auto* field = add(options);
    EXPECT_EQ(field->lineCount(), c.lines) << c.text.toStdString();
    // Null for the multi-line editor, which makes the cast a test of the editor kind.
    auto* line = qobject_cast<QLineEdit*>(field->editor());
    EXPECT_EQ(line != nullptr, c.singleLineEditor);
    if (line) {
      EXPECT_EQ(line->echoMode(), c.obscure ? QLineEdit::Password : QLineEdit::Normal);
    }
  }
}

TEST_F(FormFieldTest, ReadOnlyTextIsSecondary) {
  AppTextFormField::Options options;
  options.text = "ana@example.org";
  options.readOnly = true;
  auto* readOnly = add(options);
  options.readOnly = false;
  auto* editable = add(options);
  EXPECT_EQ(readOnly->textColor(), secondaryTextAdaptive(f.screen));
  EXPECT_EQ(readOnly->editor()->palette().color(QPalette::Text), secondaryTextAdaptive(f.screen));
  EXPECT_NE(editable->textColor(), secondaryTextAdaptive(f.screen));
  EXPECT_TRUE(static_cast<QLineEdit*>(readOnly->editor())->isReadOnly());
}

TEST_F(FormFieldTest, ValidatorAnswersBecomeTheError) {
  AppTextFormField::Options options;
  options.validator = [](const QString& text) -> std::optional<QString> {
    if (text.size() < 3) return QString("Too short");
    return std::nullopt;
  };
  auto* field = add(options);
  // No error and no counter yet, so the later growth comes from the error line alone.
  const int plainHeight = field->sizeHint().height();
  field->setText("ab");
  EXPECT_FALSE(field->validate());
  EXPECT_EQ(field->errorText(), "Too short");
  EXPECT_GT(field->sizeHint().height(), plainHeight);
  // setText() leaves the old error in place; the next validate() clears it.
  field->setText("abc");
  EXPECT_TRUE(field->validate());
  EXPECT_EQ(field->errorText(), std::nullopt);
}

TEST_F(FormFieldTest, TypingReportsChangesAndSubmission) {
  QStringList changes;
  QString submitted;
  int completed = 0;
  AppTextFormField::Options options;
  options.maxLength = 5;
  options.onChanged = [&](const QString& text) { changes << text; };
  options.onEditingComplete = [&] { ++completed; };
  options.onFieldSubmitted = [&](const QString& text) { submitted = text; };
  auto* field = add(options);
  // The editor takes no more than five characters, so "f" and "g" change nothing.
  QTest::keyClicks(field->editor(), "abcdefg");
  EXPECT_EQ(field->text(), "abcde");
  EXPECT_EQ(changes.last(), "abcde");
  QTest::keyClick(field->editor(), Qt::Key_Return);
  EXPECT_EQ(submitted, "abcde");
  EXPECT_EQ(completed, 1);
}

// A suffix button whose label changes (another currency picked) gets its new width at once: its
// label is not cut to the old one's width.
TEST_F(FormFieldTest, ASuffixTakesTheSizeOfItsNewLabel) {
  auto* suffix = new AppTextButton(QStringLiteral("$"), [] {});
  AppTextFormField::Options options;
  options.suffixIcon = suffix;
  auto* field = add(options);
  // Measured with the short label, to compare once the longer one has taken room.
  const int editorWidth = field->editor()->width();
  suffix->setText(QStringLiteral("Dollar des États-Unis"));
  f.settle();
  EXPECT_EQ(suffix->width(), suffix->sizeHint().width());
  EXPECT_EQ(suffix->shownLabel(), suffix->text());
  EXPECT_LT(field->editor()->width(), editorWidth) << "the text makes room for the suffix";
  EXPECT_FALSE(field->editor()->geometry().intersects(suffix->geometry()));
}
