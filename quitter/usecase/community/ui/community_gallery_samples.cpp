/*
 * Builds a community screen and fills its chat with fixed rows for the gallery. The sample
 * messages go through MentionsDetector and, together with the bot's row, through ChatRowMapper
 * before they reach the chat controller of the screen's chat tab.
 */
#include "quitter/usecase/community/ui/community_gallery_samples.h"

#include "fancy_list/chat_controller.h"
#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/chat_row.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/chat_row_mapper.h"
#include "quitter/usecase/community/ui/chat_tab.h"
#include "quitter/usecase/community/ui/community_screen.h"

namespace {

// Dates count back from chatNow(), so a sample keeps its age whenever the gallery is opened: 190
// minutes is 3 hours 10 minutes ago. The detector gets the nick sam_quits, which the last sample
// addresses, while the one from moss before it addresses lime_tree.
ChatMessage gallerySampleMessage(qint64 id, const QString& nick, const QString& text,
                                 const QString& room, int minutesAgo) {
  ChatMessage message;
  message.id = id;
  message.nick = nick;
  message.originalText = text;
  message.elements = MentionsDetector(QStringLiteral("sam_quits")).detect(text);
  message.locale = room;
  message.date = chatNow().addSecs(-60LL * minutesAgo);
  return message;
}

}  // namespace

// The rows run from the oldest to the newest, with ids 1 to 6; keep both in step when adding one.
QWidget* CommunityGallerySamples::communityScreen() {
  auto* screen = new CommunityScreen(std::nullopt, std::nullopt);
  const QList<ChatRow> rows = {
      BotMessage{1, QStringLiteral("Welcome to the English room! Be kind, stay smoke-free.")},
      gallerySampleMessage(2, "lime_tree", "Day 12 without a cigarette and I can smell the rain again",
                           "en", 190),
      gallerySampleMessage(3, "moss", "@lime_tree well done! The first two weeks are the hardest",
                           "en", 75),
      gallerySampleMessage(4, "linden", "<b>hi</b> www.example.com", "en", 12),
      gallerySampleMessage(5, "nour", "مرحبا بالجميع، اليوم العاشر بدون تدخين", "ar", 3),
      gallerySampleMessage(6, "moss", "@sam_quits how is your craving today?", "en", 0),
  };
  screen->chatTab()->chatController().addNewMessages(ChatRowMapper::mapRows(rows));
  return screen;
}
