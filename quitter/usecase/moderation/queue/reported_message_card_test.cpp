/*
 * Checks which label a reason code gets and what a card shows for given groups. The cards are
 * built directly with empty actions and inspected through the object names of their children, so
 * renaming an object in the card breaks these tests. Nothing is clicked; the tests look at texts,
 * directions, and whether a widget exists or is enabled.
 */
#include "quitter/usecase/moderation/queue/reported_message_card.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/moderation/moderation_texts.h"
#include "testing/common/screen_fixture.h"

namespace {

// Message and author stay the same, id 5 by "bo", so that reports differ only in what a test
// passes. The history test relies on that nick.
ReportedMessage cardReport(const QString& reporter, std::optional<QString> reason,
                           std::optional<QString> comment = std::nullopt,
                           std::optional<QString> commentLanguage = std::nullopt) {
  ReportedMessage report;
  report.messageId = 5;
  report.messageText = QStringLiteral("hi");
  report.reportedNick = QStringLiteral("bo");
  report.reporterNick = reporter;
  report.reason = std::move(reason);
  report.comment = std::move(comment);
  report.commentDetectedLanguage = std::move(commentLanguage);
  return report;
}

// Searches the whole tree below the card and gives an empty list when nothing has the name, which
// is how a test shows that a label is absent.
QStringList labelTexts(const QWidget* card, const QString& name) {
  QStringList texts;
  for (const QLabel* label : card->findChildren<QLabel*>(name)) texts << label->text();
  return texts;
}

// No value, an empty one and "NONE" in either case give no label. A known code is matched in lower
// case as well, and an unknown one such as "SPAM_BOT" comes back unchanged.
TEST(ModerationTexts, AReasonIsNamedByTheCatalogueOrShownAsReceived) {
  const auto texts = lookupAppLocalizations(Locale{"en", {}, {}});
  const struct {
    std::optional<QString> reason;
    std::optional<QString> label;
  } cases[] = {{std::nullopt, std::nullopt},
               {QString(), std::nullopt},
               {"NONE", std::nullopt},
               {"none", std::nullopt},
               {"hate_speech", "Hate or discrimination"},
               {"SPAM_BOT", "SPAM_BOT"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ModerationTexts::reasonLabel(*texts, c.reason), c.label)
        << c.reason.value_or("(none)").toStdString();
  }
}

TEST(ReportedMessageCard, OneReasonStaysInTheBandAndDifferentOnesLabelEachReport) {
  // Declared before the cards so that it is destroyed after them.
  ScreenFixture f;
  ReportedMessageGroup same;
  // Two spellings of one code share a label, so the card sees a single reason and labels no
  // report.
  same.reports = {cardReport("ana", "HARASSMENT"), cardReport("cy", "harassment")};
  ReportedMessageCard sameCard(same, std::nullopt, std::nullopt, false, {});
  EXPECT_EQ(labelTexts(&sameCard, "reported_message_reasons"), QStringList{"Harassment"});
  EXPECT_TRUE(labelTexts(&sameCard, "report_reason").isEmpty());

  ReportedMessageGroup mixed;
  // Harassment, no reason and SPAM_BOT make three distinct entries, which switches the label on
  // each report on. The report without a reason counts towards that but adds nothing to the band.
  mixed.reports = {cardReport("ana", "HARASSMENT"), cardReport("ana", "NONE"),
                   cardReport("cy", "SPAM_BOT")};
  ReportedMessageCard mixedCard(mixed, std::nullopt, std::nullopt, false, {});
  EXPECT_EQ(labelTexts(&mixedCard, "reported_message_reasons"),
            QStringList{"Harassment · SPAM_BOT"});
  EXPECT_EQ(labelTexts(&mixedCard, "report_reason"), (QStringList{"Harassment", "SPAM_BOT"}))
      << "a report without a reason shows none";
  EXPECT_EQ(labelTexts(&mixedCard, "reported_message_counts"),
            QStringList{"3 reports · 2 reporters"});
  // The same reporter twice: one block holding both reports.
  EXPECT_EQ(mixedCard.findChildren<QWidget*>("reporter_ana").size(), 1);
  EXPECT_EQ(mixedCard.findChild<QWidget*>("reporter_ana")->findChildren<QLabel*>("report_time").size(), 2);
}

TEST(ReportedMessageCard, ACommentIsLaidOutInItsLanguagesDirection) {
  ScreenFixture f;
  ReportedMessageGroup group;
  // The spaces around the first comment are there to show that it is trimmed before display.
  group.reports = {cardReport("ana", "HARASSMENT", QString::fromUtf8("  این پیام توهین است  "), "fa"),
                   cardReport("cy", "HARASSMENT", QStringLiteral("rude"), "en")};
  ReportedMessageCard card(group, std::nullopt, std::nullopt, false, {});
  const QList<QLabel*> comments = card.findChildren<QLabel*>("report_comment");
  ASSERT_EQ(comments.size(), 2);
  EXPECT_EQ(comments[0]->text(), QString::fromUtf8("این پیام توهین است")) << "trimmed";
  EXPECT_EQ(comments[0]->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(comments[1]->layoutDirection(), Qt::LeftToRight);
}

// The first card, with no history given, has both buttons. Each of the other two names one nick
// and must lose just the button for that one.
TEST(ReportedMessageCard, HistoriesLeaveOutTheButtonToThemselves) {
  ScreenFixture f;
  ReportedMessageGroup group;
  group.reports = {cardReport("ana", "HARASSMENT")};
  ReportedMessageCard queue(group, std::nullopt, std::nullopt, false, {});
  EXPECT_NE(queue.findChild<QWidget*>("author_history"), nullptr);
  EXPECT_NE(queue.findChild<QWidget*>("reporter_history"), nullptr);
  ReportedMessageCard author(group, QStringLiteral("bo"), std::nullopt, false, {});
  EXPECT_EQ(author.findChild<QWidget*>("author_history"), nullptr);
  // This card is also built as dismissing, so it covers the disabled button and the spinner too.
  ReportedMessageCard reporter(group, std::nullopt, QStringLiteral("ana"), true, {});
  EXPECT_EQ(reporter.findChild<QWidget*>("reporter_history"), nullptr);
  EXPECT_FALSE(reporter.findChild<QWidget*>("reported_message_dismiss")->isEnabled())
      << "disabled while its dismissal runs";
  EXPECT_NE(reporter.findChild<QWidget*>("reported_message_dismissing"), nullptr);
}

}  // namespace
