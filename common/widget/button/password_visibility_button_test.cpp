#include "common/widget/button/password_visibility_button.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "testing/common/screen_fixture.h"

namespace {

TEST(PasswordVisibilityButtonTest, ItsGlyphCrossFadesInTwoHundredMilliseconds) {
  ScreenFixture where;
  auto* editor = new QLineEdit;
  auto* eye = new PasswordVisibilityButton;
  eye->setEditor(editor);
  where.screen->layout()->addWidget(editor);
  where.screen->layout()->addWidget(eye);
  ScreenFixture::settle();
  const QImage hidden = eye->grab().toImage();

  where.click(eye);
  auto* fade = eye->findChild<QVariantAnimation*>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->duration(), 200);
  // Halfway both glyphs show, each half faded.
  fade->setCurrentTime(100);
  const QImage halfway = eye->grab().toImage();
  fade->setCurrentTime(200);
  const QImage shown = eye->grab().toImage();

  EXPECT_EQ(editor->echoMode(), QLineEdit::Normal);
  EXPECT_NE(shown, hidden);
  EXPECT_NE(halfway, hidden);
  EXPECT_NE(halfway, shown);
}

}  // namespace
