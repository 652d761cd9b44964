/*
 * Fills in the call-back form through its named fields and presses its button, then looks at what
 * the user sees and what the backend received. Bad input must end in an error dialog with no
 * request. A valid form must post normalised values, show the success dialog and empty the name
 * field.
 */
#include "quitter/usecase/cravings/ssb/ssb_form_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "quitter/usecase/cravings/cravings_test_support.h"

namespace {

class SsbFormScreenTest : public SsbFormTest {
 protected:
  void SetUp() override {
    SsbFormTest::SetUp();
    show(new SsbFormScreen);
  }

  void submit() { fixture.click(fixture.find<QWidget>("ssb_form_submit")); }
};

TEST_F(SsbFormScreenTest, ProblemsAreSummedUpAndNothingIsSent) {
  type("ssb_form_phone", "0612345678");
  type("ssb_form_email", "anna@");
  submit();
  // The dialog opens some time after the click, so the labels may be read only once it has been
  // found.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("error_dialog"); }, 2000));
  QStringList texts;
  for (QLabel* label : fixture.find<QWidget>("error_dialog")->findChildren<QLabel*>()) {
    texts << label->text();
  }
  EXPECT_TRUE(texts.contains("Type in your name and a valid email address, for example "
                             "name@example.com."))
      << texts.join(" | ").toStdString();
  EXPECT_EQ(fixture.find<AppTextFormField>("ssb_form_name")->errorText(), "Type in your name");
  EXPECT_TRUE(backend.requestsTo("stichtingstopbewust").isEmpty());
}

TEST_F(SsbFormScreenTest, AValidFormIsSentWithTheChosenTimeAndConfirmed) {
  type("ssb_form_name", "Anna");
  type("ssb_form_phone", "06 1234 5678");
  type("ssb_form_email", "anna@example.nl");
  // 19:00-21:00 is the sixth and last window, so at index 6 one other entry stands before the six
  // windows.
  fixture.find<QComboBox>("ssb_call_time_combo")->setCurrentIndex(6);
  submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("ssb_success_dialog"); }, 5000));
  const auto requests = backend.requestsTo("stichtingstopbewust");
  ASSERT_EQ(requests.size(), 1);
  // Typed with spaces, the number must be sent in its ten-digit national form.
  EXPECT_EQ(requests[0].formValue("phone"), "0612345678");
  EXPECT_EQ(requests[0].formValue("preferredCallTime"), "19:00-21:00");
  EXPECT_EQ(requests[0].formValue("locale"), "en");
  EXPECT_TRUE(fixture.find<AppTextFormField>("ssb_form_name")->text().isEmpty());
}

}  // namespace
