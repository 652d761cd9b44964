#include "platform/add_to_contacts.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QFile>
#include <QUrl>

#include "platform/app_paths.h"
#include "testing/fake_url_opener.h"

namespace {

TEST(AddToContacts, WritesOneVCardWithTheNameAndNumber) {
  const QByteArray card = AddToContacts::toVCard("StopBewust", "+31 20 123 4567");
  EXPECT_EQ(card,
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:StopBewust\r\nN:;StopBewust;;;\r\n"
            "TEL;TYPE=VOICE:+31 20 123 4567\r\nEND:VCARD\r\n");
}

TEST(AddToContacts, TextCannotStartANewProperty) {
  const QByteArray card = AddToContacts::toVCard("A;B,C\r\nTEL:0900", "1\n2");
  EXPECT_TRUE(card.contains("FN:A\\;B\\,C\\nTEL:0900\r\n"));
  EXPECT_TRUE(card.contains("TEL;TYPE=VOICE:1\\n2\r\n"));
  EXPECT_EQ(card.count("\r\n"), 6);
}

TEST(AddToContacts, WritesTheFileAndHandsItToTheDesktop) {
  auto opener = std::make_shared<FakeUrlOpener>();
  AddToContacts contacts(opener);
  EXPECT_TRUE(QCoro::waitFor(contacts.addContact("StopBewust", "+31 20 123 4567")));
  ASSERT_EQ(opener->calls.size(), 1);
  const QUrl handed = opener->calls[0].url;
  ASSERT_TRUE(handed.isLocalFile());
  EXPECT_TRUE(handed.toLocalFile().startsWith(AppPaths::home() + "/contacts/"));
  EXPECT_TRUE(handed.toLocalFile().endsWith(".vcf"));
  QFile file(handed.toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("FN:StopBewust\r\n"));

  opener->answer = false;
  EXPECT_FALSE(QCoro::waitFor(contacts.addContact("StopBewust", "+31 20 123 4567")));
}

}  // namespace
