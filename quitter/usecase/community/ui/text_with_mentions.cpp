#include "quitter/usecase/community/ui/text_with_mentions.h"

#include <QEvent>
#include <QUrl>

#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/theme/app_theme_data.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/community_streams.h"

namespace {

QCoro::Task<> openChatLink(QString url) {
  const AppUrlLauncher launcher;
  co_await launcher.openExternalApplication(url);
}

QString textWithMentionsSpan(const QString& text) {
  return text.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
}

QString textWithMentionsAnchor(int index, const QString& text, const QColor& color,
                               bool underline, bool strong) {
  return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:%3;%4\">%5</a>")
      .arg(index)
      .arg(color.name(), underline ? QStringLiteral("underline") : QStringLiteral("none"),
           strong ? QStringLiteral(" font-weight:600;") : QString(), textWithMentionsSpan(text));
}

}  // namespace

TextWithMentions::TextWithMentions(QList<ChatTextElement> elements, QWidget* parent)
    : QLabel(parent), m_elements(std::move(elements)) {
  setObjectName("text_with_mentions");
  setTextFormat(Qt::RichText);
  setWordWrap(true);
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(this, &QLabel::linkActivated, this, &TextWithMentions::onLinkActivated);
  // A mention hides the keyboard and opens the member's profile; a link opens outside the app.
  connect(this, &TextWithMentions::mentionTapped, this, [this](const QString& nick) {
    ServiceRegistry& registry = ServiceRegistry::instance();
    if (registry.isRegistered<CommunityStreams>()) getIt<CommunityStreams>()->publishChatTabChanged();
    if (registry.isRegistered<CommunityScreens>()) {
      getIt<CommunityScreens>()->openProfile(this, nick, PublicUserProfileSource::chat);
    }
  });
  connect(this, &TextWithMentions::linkTapped, this, [](const QString& url) {
    runDetached(openChatLink(url), "Opening a chat link failed");
  });
  rebuild();
}

QString TextWithMentions::linkTarget(const UrlElement& link) {
  const QUrl url(link.url, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
  return url.toString(QUrl::FullyEncoded);
}

QString TextWithMentions::markup(const QList<ChatTextElement>& elements, const QColor& mentionColor,
                                 const QColor& ownMentionColor, const QColor& linkColor) {
  QString html;
  for (int i = 0; i < elements.size(); ++i) {
    const ChatTextElement& element = elements[i];
    if (const auto* text = std::get_if<TextElement>(&element)) {
      html += textWithMentionsSpan(text->text);
    } else if (const auto* link = std::get_if<UrlElement>(&element)) {
      html += linkTarget(*link).isEmpty()
                  ? textWithMentionsSpan(link->text)
                  : textWithMentionsAnchor(i, link->text, linkColor, true, false);
    } else if (const auto* mention = std::get_if<Mention>(&element)) {
      html += textWithMentionsAnchor(i, mention->text, mentionColor, false, true);
    } else if (const auto* own = std::get_if<MentionToLoggedInUser>(&element)) {
      html += textWithMentionsAnchor(i, own->text, ownMentionColor, false, true);
    }
  }
  return html;
}

void TextWithMentions::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::ParentChange) rebuild();
}

void TextWithMentions::rebuild() {
  const AppThemeData& theme = AppThemeData::of(this);
  AppTextStyle style = theme.textTheme.bodyMedium;
  style.size = style.size.value_or(14) + 2;
  style.applyTo(*this);
  const QColor text = style.color.value_or(theme.colorScheme.onSurface);
  const QColor ownMention = theme.isDark() ? QColor(0xFF, 0xB7, 0x4D) : QColor(0xE6, 0x51, 0x00);
  const QColor link = theme.isDark() ? QColor(0x82, 0xB1, 0xFF) : QColor(0x15, 0x65, 0xC0);
  const QString html = markup(m_elements, text, ownMention, link);
  if (html != this->text()) setText(html);
}

void TextWithMentions::onLinkActivated(const QString& href) {
  bool isIndex = false;
  const int index = href.toInt(&isIndex);
  if (!isIndex || index < 0 || index >= m_elements.size()) return;
  const ChatTextElement& element = m_elements[index];
  if (const auto* link = std::get_if<UrlElement>(&element)) {
    const QString target = linkTarget(*link);
    if (!target.isEmpty()) emit linkTapped(target);
  } else if (const auto* mention = std::get_if<Mention>(&element)) {
    emit mentionTapped(mention->text.mid(1));
  } else if (const auto* own = std::get_if<MentionToLoggedInUser>(&element)) {
    emit mentionTapped(own->text.mid(1));
  }
}

#include "moc_text_with_mentions.cpp"
