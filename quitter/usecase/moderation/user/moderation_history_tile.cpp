/*
 * Builds a card for one event, from top to bottom, and leaves out the parts the event has no data
 * for. The head gives icon, title and date; then come the reporter, the quoted message, its
 * translation, the reason and the comment. At the end stands what was decided: a dismissal or a
 * named moderator gets an AdminActionPanel, a mere expiry a plain line. The labels and boxes are
 * made once in the constructor, while the card and the panel paint their own backgrounds with the
 * theme's colours of the moment.
 */
#include "quitter/usecase/moderation/user/moderation_history_tile.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_texts.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/community/api/report_reason_api_mapper.h"
#include "quitter/usecase/community/api/report_reason_view_mapper.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/moderation_texts.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/side_line_box.h"

namespace {


// A missing text and one of nothing but blanks both come out empty, so the callers need to test
// isEmpty() alone.
QString trimmedOrEmpty(const std::optional<QString>& text) {
  return text.value_or(QString()).trimmed();
}

QWidget* detailLine(char32_t icon, const QString& text, const QString& name) {
  auto* line = new QWidget;
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  // Aligned to the top, so that the icon stays beside the first line when the text wraps.
  row->addWidget(new MaterialIcon(icon, 18), 0, Qt::AlignTop);
  row->addWidget(plainTextLabel(text, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  }, name), 1);
  return line;
}

// The moderator's part of an event on the theme's primary container.
class AdminActionPanel : public QWidget {
 public:
  // The head shows the title or, without one, the line that names the moderator. With both, the
  // moderator moves to a line of its own below. Date and expiry are added when given.
  AdminActionPanel(std::optional<QString> title, std::optional<QString> actionBy,
                   std::optional<QString> date, std::optional<QString> expiry) {
    setObjectName("history_admin_panel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    const auto bold = [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 600});
    };
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    // The gavel stands for a named moderator; a dismissal without a name gets the neutral icon.
    auto* icon = new MaterialIcon(actionBy ? ModerationIcons::kGavel : ModerationIcons::kNeutralAction, 20);
    icon->setObjectName(actionBy ? "history_gavel" : "history_action");
    m_icon = icon;
    head->addWidget(icon, 0, Qt::AlignTop);
    // Both uses of the panel below pass a title or a moderator, so the empty text is a mere
    // fallback.
    head->addWidget(plainTextLabel(title ? *title : actionBy.value_or(QString()), bold,
                                   "history_panel_title"),
                    1);
    column->addLayout(head);
    if (title && actionBy) {
      column->addSpacing(8);
      column->addWidget(plainTextLabel(*actionBy, bold, "history_action_by"));
    }
    if (date) {
      column->addSpacing(4);
      column->addWidget(plainTextLabel(*date, bodyMediumSecondaryTextStyle, "history_panel_date"));
    }
    if (expiry) {
      column->addSpacing(8);
      column->addWidget(plainTextLabel(*expiry, [](const QWidget* w) {
        return AppThemeData::of(w).textTheme.bodyMedium;
      }, "history_expiry"));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = AppThemeData::of(this).colorScheme.primary;
    // Set while painting, so that the icon takes the same theme colour as the border, also after a
    // change of theme.
    m_icon->setColor(primary);
    QColor fill = AppThemeData::of(this).colorScheme.primaryContainer;
    // Fill and border are partly transparent and let the card behind show through.
    fill.setAlphaF(0.45);
    QColor border = primary;
    border.setAlphaF(0.25);
    painter.setBrush(fill);
    painter.setPen(QPen(border, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  }

 private:
  MaterialIcon* m_icon = nullptr;
};

}  // namespace

QString ModerationHistoryTile::formatDate(qint64 epochMillis) {
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(epochMillis).toLocalTime();
  const HumanReadableTimeFormatter formatter;
  // A skeleton names the fields and leaves their order to the language; its j stands for the hour
  // in the usual clock, 12 or 24 hours. Date and time are formatted apart and joined with a blank.
  return formatter.formatSkeleton(moment, u"yMMMd") + " " + formatter.formatSkeleton(moment, u"jm");
}

ModerationHistoryTile::ModerationHistoryTile(const ModerationHistoryEvent& event, QWidget* parent)
    : QWidget(parent) {
  setObjectName("moderation_history_tile");
  const AppLocalizations& texts = appTexts(this);
  const AppThemeData& theme = AppThemeData::of(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);

  // The report is the default: its icon tells a reported message from a reported member by the
  // message id. A ban or an unban replaces both icon and title below, and a kind not known here
  // keeps those of a report.
  char32_t icon = event.messageId ? ModerationIcons::kMessageReport : ModerationIcons::kMemberReport;
  QString title = texts.admin_moderation_history_report();
  if (event.kind == QLatin1String("BAN")) {
    icon = ModerationIcons::kBan;
    title = texts.user_banned_notification_title();
  } else if (event.kind == QLatin1String("UNBAN")) {
    icon = ModerationIcons::kUnban;
    title = texts.user_unbanned_notification_title();
  }
  auto* head = new QHBoxLayout;
  head->setSpacing(12);
  // The error colour goes by the kind itself, so an unknown kind has the report's title but the
  // primary colour.
  auto* kindIcon = new MaterialIcon(icon, 22,
                                    event.kind == QLatin1String("REPORT") ? theme.colorScheme.error
                                                                          : theme.colorScheme.primary);
  kindIcon->setObjectName("history_kind_icon");
  head->addWidget(kindIcon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(4);
  titles->addWidget(plainTextLabel(title, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyLarge.merge(AppTextStyle{.weight = 600});
  }, "history_title"));
  titles->addWidget(plainTextLabel(formatDate(event.occurredAtEpochMillis),
                                   bodyMediumSecondaryTextStyle, "history_date"));
  // The stretch gives the titles all the width the icon leaves, so that they wrap inside the card.
  head->addLayout(titles, 1);
  column->addLayout(head);

  if (event.reporterNick) {
    column->addSpacing(16);
    column->addWidget(detailLine(ModerationIcons::kPerson,
                                 texts.admin_moderation_history_reported_by(*event.reporterNick),
                                 "history_reporter"));
  }
  const QString message = trimmedOrEmpty(event.messageText);
  if (!message.isEmpty()) {
    column->addSpacing(12);
    auto* text = plainTextLabel(message, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    }, "history_message");
    // Direction comes from the message's language, not from the app's, and is set on the text and
    // on the box around it.
    const Qt::LayoutDirection direction =
        ModerationTexts::directionOf(event.detectedLanguage, event.messageLocale);
    text->setLayoutDirection(direction);
    auto* quote = new SideLineBox(text, {.fill = homeRowBackground(this),
                                         .line = strokeAdaptive(this),
                                         .lineWidth = 3,
                                         .radius = 8,
                                         .padding = QMargins(12, 12, 12, 12)});
    quote->setLayoutDirection(direction);
    column->addWidget(quote);
  }
  const QString translation = trimmedOrEmpty(event.translatedText);
  // Both texts are trimmed before they are compared, so a translation that differs just in blanks
  // at its ends is left out. Without a message the translation is shown by itself.
  if (!translation.isEmpty() && translation != message) {
    column->addSpacing(12);
    auto* inner = new QWidget;
    auto* lines = new QHBoxLayout(inner);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    lines->addWidget(new MaterialIcon(ModerationIcons::kTranslate, 16), 0, Qt::AlignTop);
    lines->addWidget(plainTextLabel(translation, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    }, "history_translation"), 1);
    column->addWidget(new SideLineBox(inner, {.line = strokeAdaptive(this),
                                              .radius = 8,
                                              .padding = QMargins(12, 12, 12, 12),
                                              .bordered = true}));
  }
  // Only a known reason gets its chip.
  const auto known = event.reason ? ReportReasonApiMapper::fromApi(*event.reason) : std::nullopt;
  if (known) {
    const QString reason = ReportReasonViewMapper::label(texts, *known);
    column->addSpacing(12);
    auto* label = plainTextLabel(reason, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.labelMedium;
    }, "history_reason");
    // The chip stays on one line, and the leading alignment below keeps the layout from stretching
    // it over the whole width.
    label->setWordWrap(false);
    column->addWidget(new SideLineBox(label, {.fill = adminReportsReasonBackground(this),
                                              .line = Qt::transparent,
                                              .lineWidth = 0,
                                              .radius = 12,
                                              .padding = QMargins(10, 5, 10, 5)}),
                      0, Qt::AlignLeading);
  }
  const QString comment = trimmedOrEmpty(event.comment);
  if (!comment.isEmpty()) {
    column->addSpacing(12);
    column->addWidget(detailLine(ModerationIcons::kComment, comment, "history_comment"));
  }
  // The order of these cases matters: a dismissed report shows its dismissal even if the event
  // also names a moderator or an expiry, and those two are then left out.
  if (event.reportStatus == QLatin1String("DISMISSED")) {
    column->addSpacing(16);
    // The nick and the time of the dismissal can each be missing; the panel then leaves out that
    // line and still has its title.
    column->addWidget(new AdminActionPanel(
        texts.admin_moderation_history_dismissed(),
        event.dismissedByNick
            ? std::optional<QString>(texts.admin_moderation_history_action_by(*event.dismissedByNick))
            : std::nullopt,
        event.dismissedAtEpochMillis ? std::optional<QString>(formatDate(*event.dismissedAtEpochMillis))
                                     : std::nullopt,
        std::nullopt));
  } else if (event.adminNick) {
    // Without a title the moderator's line becomes the head of the panel, next to the gavel, with
    // the expiry of a ban below it.
    column->addSpacing(16);
    column->addWidget(new AdminActionPanel(
        std::nullopt, texts.admin_moderation_history_action_by(*event.adminNick), std::nullopt,
        event.banExpiresAtEpochMillis
            ? std::optional<QString>(texts.admin_moderation_history_expires_at(
                  formatDate(*event.banExpiresAtEpochMillis)))
            : std::nullopt));
  } else if (event.banExpiresAtEpochMillis) {
    // An expiry without a named moderator needs no panel, so it gets a plain line like the
    // reporter and the comment.
    column->addSpacing(12);
    column->addWidget(detailLine(ModerationIcons::kNeutralAction,
                                 texts.admin_moderation_history_expires_at(
                                     formatDate(*event.banExpiresAtEpochMillis)),
                                 "history_expiry"));
  }
}

// Paints the rounded card behind the child widgets, with colours read anew each time.
void ModerationHistoryTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(AppThemeData::of(this).cardColor);
  painter.setPen(QPen(strokeAdaptive(this), 1));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

#include "moc_moderation_history_tile.cpp"
