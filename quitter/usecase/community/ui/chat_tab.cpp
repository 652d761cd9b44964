/*
 * Runs the chat tab: it lays out the list, input row, suggestions and emoji picker, and joins them
 * to the message fetching and posting. Fetched rows come in through the two listeners given to
 * `ChatManager`, are dropped if they belong to another room, and reach the list through
 * `ChatRowMapper`. A sent message is shown at once under a local id, and later replaced by its
 * echo or removed on failure. Work that suspends holds a `QPointer` to the tab or its own service
 * pointers, because the tab may be destroyed meanwhile.
 */
#include "quitter/usecase/community/ui/chat_tab.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <utility>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/platform/device_type.h"
#include "common/widget/app_texts.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/retry_or_cancel_dialog.h"
#include "common/widget/layout/opacity_fader.h"
#include "fancy_list/chat_controller.h"
#include "fancy_list/chat_view.h"
#include "platform/detached_task.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/draft_message_database.h"
#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/community/chat_manager.h"
#include "quitter/usecase/community/local_id_generator.h"
#include "quitter/usecase/community/message_post_exception.h"
#include "quitter/usecase/community/messages_being_sent.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/populate_user_cache_use_case.h"
#include "quitter/usecase/community/post_message_use_case.h"
#include "quitter/usecase/community/ui/account_banned_dialog.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/chat_message_input_widget.h"
#include "quitter/usecase/community/ui/chat_row_mapper.h"
#include "quitter/usecase/community/ui/chat_tab_controller.h"
#include "quitter/usecase/community/ui/emoji_picker_widget.h"
#include "quitter/usecase/community/ui/mention_notification_prompt.h"
#include "quitter/usecase/community/ui/nick_suggestions_view.h"
#include "quitter/usecase/community/ui/offline_case_widget.h"
#include "quitter/usecase/community/ui/ready_to_write_flow.h"
#include "quitter/usecase/community/ui/named_icon_button.h"
#include "quitter/usecase/credentials/api/login_needed_prompt.h"

namespace {

// A batch of at least this many new rows replaces what the list held before it.
constexpr int kChatKeepNewestRows = 40;
// The panel needs more failures than this, so it appears at the fourth in a row.
constexpr int kChatOfflineAfterFailures = 3;

QWidget* loadPreviousMessagesView() {
  auto* row = new QWidget;
  row->setObjectName("load_previous_messages");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(16, 8, 16, 8);
  auto* indicator = new CircularProgressIndicator(3.0);
  indicator->setFixedSize(24, 24);
  layout->addWidget(indicator, 0, Qt::AlignCenter);
  return row;
}

// Each keeps the service it runs alive until it is through.
QCoro::Task<> populateRoomProfiles() {
  const std::shared_ptr<PopulateUserCacheUseCase> useCase = getIt<PopulateUserCacheUseCase>();
  try {
    co_await useCase->launch();
  } catch (const OfflineException&) {
    // The pictures come with the messages too.
  }
}

QCoro::Task<> saveChatDraft(QString text) {
  const std::shared_ptr<DraftMessageDatabase> drafts = getIt<DraftMessageDatabase>();
  co_await drafts->save(text);
}

QCoro::Task<> clearChatDraft() {
  const std::shared_ptr<DraftMessageDatabase> drafts = getIt<DraftMessageDatabase>();
  co_await drafts->clear();
}

QCoro::Task<> openChooseNickAfterFailedPost(QPointer<QWidget> where) {
  const std::shared_ptr<CommunityScreens> screens = getIt<CommunityScreens>();
  const std::function<void()> noFollowUp;
  if (where) co_await screens->openChooseNickScreen(where, noFollowUp);
}

QCoro::Task<> openLoginAfterFailedPost(QPointer<QWidget> where) {
  const std::shared_ptr<LoginNeededPrompt> prompt = getIt<LoginNeededPrompt>();
  if (where) co_await prompt->show(where);
}

QCoro::Task<> showBannedAfterFailedPost(QPointer<QWidget> where) {
  // A banned member is never asked to rate the app.
  if (ServiceRegistry::instance().isRegistered<AppRatingDatabase>()) {
    const std::shared_ptr<AppRatingDatabase> rating = getIt<AppRatingDatabase>();
    co_await rating->setUserNotEligibleToRateTheApp();
  }
  // Storing the rating flag suspends, so the tab may be gone by now.
  if (where) co_await AccountBannedDialog::show(where);
}

QCoro::Task<> showErrorAfterFailedPost(QPointer<QWidget> where, std::exception_ptr error) {
  if (!where) co_return;
  // The dialog is made inside the handler, where the exception can be read, but awaited outside
  // it, because C++ does not allow `co_await` in a catch block.
  std::optional<ErrorDialog> dialog;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    dialog = ErrorDialog::byException(where, failure);
  } catch (...) {
    // Something not derived from `std::exception` has no description to show, so no dialog
    // appears.
    co_return;
  }
  co_await dialog->show();
}

}  // namespace

ChatTab::ChatTab(ChatTabController& controller, QWidget* parent)
    : QWidget(parent),
      m_manager(getIt<ChatManager>()),
      m_streams(getIt<CommunityStreams>()),
      m_chat(std::make_unique<ChatController>()) {
  setObjectName("chat_tab");
  // The controller may outlive the tab; the guarded pointer then makes its callbacks do nothing.
  controller.saveDraft = [self = QPointer<ChatTab>(this)] {
    if (self) self->saveDraft();
  };
  // The result tells the caller whether there was an open emoji keyboard to close.
  controller.closeEmojiKeyboard = [self = QPointer<ChatTab>(this)] {
    if (!self || !self->m_emojiVisible) return false;
    self->setEmojiKeyboardVisible(false);
    return true;
  };

  m_view = new ChatView({.controller = m_chat.get(),
                         .loadingWidget = loadPreviousMessagesView,
                         .floatingButton =
                             [this](ChatView*) -> QWidget* {
                               auto* button = new NamedIconButton(QStringLiteral("arrow_downward"));
                               button->setObjectName("chat_scroll_to_bottom");
                               connect(button, &QAbstractButton::clicked, this,
                                       [this] { m_chat->scrollToBottom(); });
                               return button;
                             },
                         .onReachingChatEnd = [this] { runDetached(loadOlderPage(), "Older chat page"); }});
  m_offline = new OfflineCaseWidget;
  m_offline->hide();
  m_offlineFader = new OpacityFader(m_offline, 200, 200);
  // A suggestion that would take the text past the limit leaves the field as it was.
  m_suggestions = new NickSuggestionsView([this](const QString& suggestion) {
    if (const auto edited = ChatInputEditing::insertMention(m_input->state(), suggestion)) {
      m_input->setState(*edited);
    }
  });
  m_input = new ChatMessageInputWidget(
      [this](const QString& text) { runDetached(sendMessage(text), "Sending a chat message"); });

  // The list with the offline panel over it and the suggestions at its bottom.
  auto* stack = new QWidget;
  // The three widgets share one grid cell, so the panel and the suggestions cover the list instead
  // of pushing it aside.
  auto* layers = new QGridLayout(stack);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->addWidget(m_view, 0, 0);
  layers->addWidget(m_offline, 0, 0);
  layers->addWidget(m_suggestions, 0, 0, Qt::AlignBottom);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(stack, 1);
  column->addWidget(m_input);

  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &ChatTab::onApplicationStateChanged);
  runDetached(populateRoomProfiles(), "Loading the room's profiles");
  // Set before `initializeChat` below, because awaiting a page returns no rows: they arrive only
  // through these listeners, new ones through the first and older ones through the second.
  m_manager->setListeners(
      [self = QPointer<ChatTab>(this)](const QList<ChatRow>& rows, const Language& room) {
        if (self) self->onNewMessagesFetched(rows, room);
      },
      [self = QPointer<ChatTab>(this)](const QList<ChatRow>& rows, const Language& room) {
        if (self) self->onOldMessagesFetched(rows, room);
      });
  connect(m_streams.get(), &CommunityStreams::chatTabChanged, this, &ChatTab::clearInputFocus);
  connect(m_streams.get(), &CommunityStreams::resetMessages, this, &ChatTab::onReset);
  // A text over the limit is ignored whole rather than cut.
  connect(m_streams.get(), &CommunityStreams::chatMessageField, this, [this](const QString& text) {
    if (ChatInputEditing::fits(text)) m_input->setState({text, static_cast<int>(text.size())});
  });
  connect(m_streams.get(), &CommunityStreams::reply, this, &ChatTab::updateEditTextWithMention);
  connect(m_streams.get(), &CommunityStreams::newUserMuted, this, &ChatTab::onMutedUser);
  connect(m_input, &ChatMessageInputWidget::edited, this, &ChatTab::onInputEdited);
  connect(m_input, &ChatMessageInputWidget::emojiToggleClicked, this, &ChatTab::toggleEmojiKeyboard);
  // The input row already filters this field's events for resizes; this second filter watches for
  // focus.
  m_input->field()->installEventFilter(this);

  initializeChat();
  // Comes after the `edited` connection, so a restored draft that ends in a mention brings up its
  // suggestions.
  if (const std::optional<QString> draft = getIt<DraftMessageDatabase>()->load()) {
    if (ChatInputEditing::fits(*draft)) m_input->setState({*draft, static_cast<int>(draft->size())});
  }
}

// The list is deleted by hand because a child left to `QWidget` is destroyed after the members,
// when `m_chat` would already be gone.
ChatTab::~ChatTab() {
  m_manager->cancel();
  // The list goes before the controller it is attached to.
  delete m_view;
}

bool ChatTab::isOfflinePanelShown() const { return m_offlineFader->isShown(); }

void ChatTab::initializeChat() { runDetached(loadFirstPage(), "The chat's first page"); }

// Loads the first page and, while the device is offline, keeps starting itself again after a
// pause. The chain ends with a success, another kind of failure, a reset or the tab's end.
QCoro::Task<> ChatTab::loadFirstPage() {
  QPointer<ChatTab> self(this);
  // This copy keeps the manager alive if the tab is destroyed during the fetch.
  const std::shared_ptr<ChatManager> manager = m_manager;
  // Marks which load this is. If it starts at 2 and a reset makes the counter 3, the load finds
  // the mismatch when it resumes and stops, so two loads do not go on side by side.
  const quint64 reset = m_resets;
  // The pause cannot be awaited inside the catch block, so the handler only notes the case.
  bool offline = false;
  try {
    co_await manager->fetchPreviousMessages();
    // A reset meanwhile started a first load of its own.
    if (!self || m_resets != reset) co_return;
    if (m_failures > 0) setFailures(0);
    // Fetching new messages starts here once the first page is in, not before it.
    manager->startFetchingNewMessages();
  } catch (const OfflineException&) {
    offline = true;
  } catch (const std::exception&) {
    // Any other failure ends this attempt quietly; a reset starts another.
  }
  if (!offline || !self || m_resets != reset) co_return;
  // Failures one to three stay unseen, and the fourth brings up the offline panel.
  setFailures(m_failures + 1);
  co_await Scheduler::current()->sleepFor(std::chrono::milliseconds(500));
  // A reset meanwhile started a first load of its own.
  if (self && m_resets == reset) initializeChat();
}

QCoro::Task<> ChatTab::loadOlderPage() {
  const std::shared_ptr<ChatManager> manager = m_manager;
  try {
    co_await manager->fetchPreviousMessages();
  } catch (const std::exception&) {
    // The next approach to the top tries again.
  }
}

void ChatTab::setFailures(int failures) {
  m_failures = failures;
  m_offlineFader->setShown(m_failures > kChatOfflineAfterFailures);
}

void ChatTab::onOldMessagesFetched(const QList<ChatRow>& rows, const Language& room) {
  // A fetch begun before the room was switched can answer afterwards; its rows must not mix with
  // the new room's.
  if (rows.isEmpty() || room.code != getIt<SelectedLanguageDatabase>()->selectedLanguage().code) {
    return;
  }
  m_chat->addOldMessages(ChatRowMapper::mapRows(rows));
}

void ChatTab::onNewMessagesFetched(const QList<ChatRow>& rows, const Language& room) {
  if (rows.isEmpty() || room.code != getIt<SelectedLanguageDatabase>()->selectedLanguage().code) {
    return;
  }
  const std::shared_ptr<MessagesBeingSent> beingSent = getIt<MessagesBeingSent>();
  // Consecutive new rows go into the list in one pass; an echo first lets those before it in.
  QList<FancyListItem> added;
  // `std::exchange` hands the gathered rows over and leaves the list empty for the next run.
  const auto addPending = [&] {
    if (!added.isEmpty()) m_chat->addNewMessages(std::exchange(added, {}));
  };
  for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
    const qint64 id = chatRowId(*row);
    if (id <= m_lastShownMessageId) {
      addPending();
      return;
    }
    const auto* message = std::get_if<ChatMessage>(&*row);
    const std::optional<MessageBeingSent> own =
        message && message->localId ? beingSent->find(*message->localId) : std::nullopt;
    // An echo takes the place of the optimistic row, found by its local id. With rows 8 and 10
    // from others and 9 an echo, the list gets 8, then the replacement, then 10, so 8 is not held
    // back behind the echo.
    if (own) {
      addPending();
      m_chat->replaceItemWithId(own->localId, ChatRowMapper::mapEcho(*row));
      // The echo has settled this message, so its entry is no longer needed.
      beingSent->remove(own->localId);
    } else {
      added << ChatRowMapper::mapRow(*row);
    }
    m_lastShownMessageId = id;
  }
  addPending();
  // With 40 rows numbered 100 to 139, the list keeps its last 40 items. The manager's oldest id
  // becomes 100, so older pages continue right below what is kept.
  if (rows.size() >= kChatKeepNewestRows) {
    m_chat->clearAndKeepLastMessages(static_cast<int>(rows.size()));
    m_manager->setOldestMessageId(chatRowId(rows.last()));
  }
}

// Shows the message first and posts it afterwards. `text` is taken by value because the coroutine
// outlasts the call, and `self` is checked before the tab is used again after the post.
QCoro::Task<> ChatTab::sendMessage(QString text) {
  const QString trimmed = text.trimmed();
  // Spaces alone are no message.
  if (trimmed.isEmpty()) co_return;
  QPointer<ChatTab> self(this);
  const ReadyToWriteFlow flow;
  // The flow is started instead of the post. The field is not cleared on this path, and nothing is
  // sent when the flow ends; the member sends again.
  if (!flow.isReady()) {
    co_await flow.launch(this);
    co_return;
  }
  // This id ties together the row in the list, the entry of the message being sent and the echo
  // that replaces the row.
  const QString localId = LocalIdGenerator::generate();
  ChatMessage own;
  own.localId = localId;
  own.nick = chatSignedInNick().value_or(QString());
  own.originalText = trimmed;
  own.elements = MentionsDetector().detect(trimmed);
  own.locale = getIt<SelectedLanguageDatabase>()->selectedLanguage().code;
  own.date = chatNow();
  m_chat->addNewOwnMessage(ChatRowMapper::mapRow(own));
  runDetached(clearChatDraft(), "Clearing the chat draft");
  // Emptied as soon as the row is in the list; a failed post can put the text back.
  m_input->setState({});
  MentionNotificationPrompt::offer(this, trimmed);

  const std::shared_ptr<PostMessageUseCase> post = getIt<PostMessageUseCase>();
  // Read before the pause, as the tab and its `m_manager` may be gone after it.
  const std::optional<qint64> after = m_manager->latestMessageId();
  co_await Scheduler::current()->sleepFor(std::chrono::milliseconds(50));
  std::exception_ptr failure;
  try {
    const MessageBeingSent entry{localId, trimmed};
    co_await post->launch(entry, after);
  } catch (...) {
    // Kept as a pointer, so the handler can rethrow it and sort it by type.
    failure = std::current_exception();
  }
  // If the tab is gone, the failure is dropped without a dialog.
  if (failure && self) handleErrorPostingMessage(localId, trimmed, failure);
}

// Takes back the optimistic row, then sorts the error in two passes. A `MessagePostException`
// offers a retry that carries the text itself; any other error first returns the text to the
// field, and the second pass picks what to open.
void ChatTab::handleErrorPostingMessage(const QString& localId, const QString& text,
                                        std::exception_ptr error) {
  // Removed even when a retry follows, because `sendMessage` adds a fresh row under a new local
  // id.
  m_chat->removeMessageWithId(localId);
  getIt<MessagesBeingSent>()->remove(localId);
  const QPointer<QWidget> where(this);
  try {
    std::rethrow_exception(error);
  } catch (const MessagePostException&) {
    const AppLocalizations& texts = appTexts(this);
    const RetryOrCancelDialog dialog(
        this, isTablet() ? texts.offline_dialog_tablet_title() : texts.offline_dialog_phone_title(),
        texts.help_error_posting_message(), [self = QPointer<ChatTab>(this), text] {
          if (self) runDetached(self->sendMessage(text), "Sending a chat message again");
        });
    runDetached(dialog.show(), "The post failure dialog");
    return;
  } catch (...) {
  }
  // Only an empty field gets the text back, so anything typed since the sending is kept.
  if (m_input->field()->toPlainText().isEmpty()) {
    m_input->setState({text, static_cast<int>(text.size())});
  }
  try {
    std::rethrow_exception(error);
  } catch (const UserHasNoNickException&) {
    runDetached(openChooseNickAfterFailedPost(where), "Choosing a nick after a post");
  } catch (const UserNotLoggedInException&) {
    runDetached(openLoginAfterFailedPost(where), "Signing in after a post");
  } catch (const UserBannedException&) {
    runDetached(showBannedAfterFailedPost(where), "The banned account dialog");
  } catch (...) {
    // The exception pointer keeps the error alive until the detached task reads it.
    runDetached(showErrorAfterFailedPost(where, error), "The post error dialog");
  }
}

// The counter goes up first, so a load still suspended knows it is outdated. The failure count is
// left alone, so an offline panel already shown stays until a load succeeds.
void ChatTab::onReset() {
  ++m_resets;
  m_chat->clear();
  m_manager->cancel();
  initializeChat();
}

void ChatTab::onMutedUser(const QString& nick) { m_chat->removeMessageFromUser(nick); }

void ChatTab::saveDraft() {
  // The coroutine holds its own copy of the text and can finish without the tab.
  runDetached(saveChatDraft(m_input->field()->toPlainText()), "Saving the chat draft");
}

void ChatTab::clearInputFocus() { m_input->field()->clearFocus(); }

// Runs on cursor moves too. With the cursor after "hi @li" the word is "@li" and is looked up; a
// word without a leading "@" clears the suggestions.
void ChatTab::onInputEdited() {
  const ChatInputState state = m_input->state();
  const QString word = ChatInputEditing::wordBeforeCursor(state);
  m_suggestions->setSuggestions(word.startsWith('@')
                                    ? getIt<NickSuggestionDatabase>()->getSuggestions(word)
                                    : QStringList());
}

void ChatTab::updateEditTextWithMention(const QString& nick) {
  // Nothing changes when the nick is already mentioned before the cursor or the limit would be
  // passed.
  if (const auto edited = ChatInputEditing::insertReply(m_input->state(), nick)) {
    m_input->setState(*edited);
  }
}

void ChatTab::toggleEmojiKeyboard() {
  const bool show = !m_emojiVisible;
  QPlainTextEdit* field = m_input->field();
  if (!show) {
    // Gaining focus already closes the emoji keyboard through `eventFilter`; the call below then
    // only repeats the hidden state.
    field->setFocus();
  } else if (field->hasFocus()) {
    // The field gives up its focus before the picker opens, so a later tap on it is a new focus
    // event that closes the picker.
    field->clearFocus();
  }
  setEmojiKeyboardVisible(show);
}

void ChatTab::setEmojiKeyboardVisible(bool visible) {
  // The picker is made at its first showing and afterwards only hidden and shown.
  if (visible && !m_emoji) {
    m_emoji = new EmojiPickerWidget(
        [this](const QString& emoji) {
          // Emoji and the picker's backspace work at the end of the text, wherever the cursor
          // stands.
          if (const auto edited = ChatInputEditing::append(m_input->field()->toPlainText(), emoji)) {
            m_input->setState(*edited);
          }
        },
        [this] { m_input->setState(ChatInputEditing::removeLastCharacter(m_input->field()->toPlainText())); });
    layout()->addWidget(m_emoji);
  }
  m_emojiVisible = visible;
  if (m_emoji) m_emoji->setVisible(visible);
  m_input->setEmojiKeyboardShown(visible);
}

bool ChatTab::eventFilter(QObject* watched, QEvent* event) {
  // The system keyboard coming up puts the emoji keyboard away.
  if (watched == m_input->field() && event->type() == QEvent::FocusIn && m_emojiVisible) {
    setEmojiKeyboardVisible(false);
  }
  // The event is passed on, so the field still takes the focus.
  return QWidget::eventFilter(watched, event);
}

// An inactive application, visible but without focus, matches neither branch, so fetching goes on
// there.
void ChatTab::onApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) {
    m_manager->startFetchingNewMessages();
  } else if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
    // Saved now, because a suspended app may be ended without the tab's destructor running.
    saveDraft();
    m_manager->stopFetchingNewMessages();
  }
}

#include "moc_chat_tab.cpp"
