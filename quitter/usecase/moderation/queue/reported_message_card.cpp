/*
 * Builds one card of the moderation queue as a tree of widgets, stacking head, message, dismissal,
 * reasons and reporters in the constructor. The group is read only during that construction, so
 * the nicks and the id that buttons need later are copied into their callbacks, and a changed
 * group needs a new card. The free helpers make the labels, columns and painted bands that the
 * build methods combine. Head and message are taken from the first report, so a group must hold at
 * least one. The card paints its own rounded frame, and the bands paint over it.
 */
#include "quitter/usecase/moderation/queue/reported_message_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/circular_inkwell.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/wrap_layout.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/moderation/chip_button.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/moderation_texts.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/side_line_box.h"
#include "quitter/usecase/moderation/user_circle_avatar.h"

namespace {

// These colours stay the same whatever the theme. The head colour doubles as the text colour on
// the bright status and count chips.
const QColor kCardHeadColor(0x24, 0x28, 0x5B);
const QColor kCardBannedColor(0x61, 0xAF, 0xFF);
const QColor kCardActiveColor(0x52, 0xD0, 0x94);
const QColor kCardCountColor(0xFF, 0xD2, 0x00);
// Shared by the card's frame and the dark head, whose top corners have to follow the same curve.
constexpr double kCardRadius = 20;

// Stacks the children from top to bottom in a new box, which takes ownership of them through its
// layout. The box itself has no parent until the caller adds it somewhere. The layout is always a
// QVBoxLayout, which callers rely on when they cast it back to insert extra spacing.
QWidget* columnOf(const QList<QWidget*>& children, int spacing, QMargins margins = {}) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(margins);
  column->setSpacing(spacing);
  for (QWidget* child : children) column->addWidget(child);
  return box;
}

QWidget* wrapOf(const QList<QWidget*>& children, int spacing, int runSpacing) {
  auto* box = new QWidget;
  auto* wrap = new WrapLayout(spacing, runSpacing, WrapLayout::Alignment::start, box);
  for (QWidget* child : children) wrap->addWidget(child);
  return box;
}

// Fixes the colour and weight but takes the rest of the style from the theme each time the
// callback runs. A sizeStep of 0 leaves the theme's size alone; otherwise the step is added to
// that size, or to 14 when the theme sets none, so a step of 2 then gives 16.
ThemedTextLabel* colouredLabel(const QString& text, QColor color, int weight = 400,
                               double sizeStep = 0) {
  return plainTextLabel(text, [color, weight, sizeStep](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
    style.color = color;
    style.weight = weight;
    if (sizeStep != 0) style.size = style.size.value_or(14) + sizeStep;
    return style;
  });
}

ThemedTextLabel* smallSecondary(const QString& text) {
  return plainTextLabel(text, bodySmallSecondaryTextStyle);
}

// A selectable text laid out in its own language's direction, or the page's when none is given.
ThemedTextLabel* selectableText(const QString& text, std::optional<Qt::LayoutDirection> direction,
                                ThemedTextLabel::StyleOf style, const QString& name) {
  ThemedTextLabel* label = plainTextLabel(text, std::move(style), name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (direction) label->setLayoutDirection(*direction);
  // AlignLeading is mirrored by the layout direction: the same flag puts text on the left in a
  // left-to-right label and on the right in a right-to-left one.
  label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  return label;
}

// Reading text two steps above the theme's body size; without a theme size it becomes 14 + 2 = 16.
AppTextStyle bodyPlusTwo(const QWidget* w) {
  AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
  style.size = style.size.value_or(14) + 2;
  return style;
}

// Shown only when it says something the original does not.
bool showsTranslation(const std::optional<QString>& translation,
                      const std::optional<QString>& original) {
  // Both sides are trimmed, so " hi " and "hi" count as the same text, while a difference in case
  // counts as a translation. With no original, any non-blank translation is shown. A true result
  // also means the optional holds a value, which lets callers dereference it without another
  // check.
  const QString trimmed = translation.value_or(QString()).trimmed();
  return !trimmed.isEmpty() && trimmed != original.value_or(QString()).trimmed();
}

// Takes its texts and colours from the context widget while building, because the new box has no
// parent yet from which to get a theme. The language name is added to the title only when there is
// one.
QWidget* translationBox(const QString& translation, const QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  auto* head = new QWidget;
  auto* row = new QHBoxLayout(head);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  const QColor foreground = adminReportsInformationForeground(context);
  row->addWidget(new MaterialIcon(ModerationIcons::kTranslate, 16, foreground));
  QString title = texts.admin_reports_translation();
  if (const auto language = ModerationTexts::appLanguageName()) title += " · " + *language;
  row->addWidget(colouredLabel(title, foreground, 600), 1);
  auto* text = selectableText(translation, std::nullopt, bodyPlusTwo,
                              "reported_message_translation");
  auto* box = new SideLineBox(columnOf({head, text}, 8),
                              {.fill = adminReportsInformationBackground(context),
                               .line = kCardBannedColor,
                               .lineWidth = 3,
                               .radius = 10,
                               .padding = QMargins(12, 12, 12, 12)});
  box->setObjectName("translation_box");
  return box;
}

// A band across the card around its content, 16 inside, painted by `paint`.
class CardBand : public QWidget {
 public:
  // The paint function is kept and called on every repaint, so it must not be empty. It receives
  // the band itself and can therefore use the current size and theme rather than those at
  // construction.
  CardBand(QWidget* content, std::function<void(QPainter&, const QWidget*)> paint)
      : m_paint(std::move(paint)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(content);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, this);
  }

 private:
  std::function<void(QPainter&, const QWidget*)> m_paint;
};

// The reasons: lines above and below.
void paintReasonsBand(QPainter& painter, const QWidget* band) {
  // The fill comes first, as it would otherwise cover the two lines. The lower line sits on the
  // last pixel row: in a band 60 high that is y = 59.
  painter.fillRect(band->rect(), adminReportsReasonBackground(band));
  painter.fillRect(QRect(0, 0, band->width(), 1), strokeAdaptive(band));
  painter.fillRect(QRect(0, band->height() - 1, band->width(), 1), strokeAdaptive(band));
}

// The dark head: its top corners follow the card's.
void paintCardHead(QPainter& painter, const QWidget* band) {
  QPainterPath shape;
  // The shape reaches one radius below the band, and the clip cuts that part off, which leaves the
  // lower edge square. For a head 200 high the shape is 220 high, so its lower corners begin to
  // curve only at 200, outside the clip.
  shape.addRoundedRect(QRectF(band->rect()).adjusted(0, 0, 0, kCardRadius), kCardRadius,
                       kCardRadius);
  painter.setClipRect(band->rect());
  painter.fillPath(shape, kCardHeadColor);
}

// The button that dismisses a message's reports; a spinner instead of its icon while it runs.
class DismissButton : public QAbstractButton {
 public:
  // Whether it runs is fixed for the button's lifetime; a change of state takes a new button. The
  // caption is also set as the button's own text, although paintEvent draws only the outline and
  // the child label shows the words.
  DismissButton(const QString& label, bool running) : m_running(running) {
    setText(label);
    setEnabled(!running);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);
    if (running) {
      auto* spinner = new CircularProgressIndicator(2.0);
      spinner->setFixedSize(18, 18);
      spinner->setObjectName("reported_message_dismissing");
      row->addWidget(spinner);
    } else {
      row->addWidget(new MaterialIcon(ModerationIcons::kDismiss, 18));
    }
    auto* text = plainTextLabel(label, [](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.labelLarge;
      style.color = adminReportsDismissForeground(w);
      return style;
    });
    // The button has a fixed height of 40, so the caption must stay on one line.
    text->setWordWrap(false);
    // Lets a press on the caption go to the button beneath instead of the label.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(text);
    setFixedHeight(40);
  }
  // The width comes from the icon, caption and margins in the row; the height never falls below
  // 40.
  QSize sizeHint() const override { return layout()->sizeHint().expandedTo(QSize(0, 40)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(isDown() ? adminReportsDismissBackground(this) : QColor(Qt::transparent));
    // As this method replaces the button's whole painting, the thicker outline is what shows
    // keyboard focus.
    painter.setPen(QPen(kCardActiveColor, hasFocus() ? 2 : 1));
    // The opacity holds for this painter only: the outline fades while running, but the spinner
    // and caption, being child widgets, paint themselves at their own strength.
    painter.setOpacity(m_running ? 0.6 : 1.0);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  }

 private:
  bool m_running;
};

}  // namespace

// The members are set before any section is built, because the build methods read the id, the
// history nicks and the actions. The group need not outlive the constructor.
ReportedMessageCard::ReportedMessageCard(const ReportedMessageGroup& group,
                                         std::optional<QString> authorHistoryOf,
                                         std::optional<QString> reporterHistoryOf, bool dismissing,
                                         ReportedMessageCardActions actions, QWidget* parent)
    : QWidget(parent),
      m_messageId(group.messageId()),
      m_authorHistoryOf(std::move(authorHistoryOf)),
      m_reporterHistoryOf(std::move(reporterHistoryOf)),
      m_actions(std::move(actions)) {
  setObjectName(QStringLiteral("reported_message_%1").arg(m_messageId));
  auto* column = new QVBoxLayout(this);
  // The margin of 1 at the sides and bottom keeps the sections off the frame that paintEvent
  // draws. At the top there is none, so the dark head covers the frame there.
  column->setContentsMargins(1, 0, 1, 1);
  column->setSpacing(0);
  column->addWidget(buildHead(group));
  column->addWidget(buildMessage(group));
  column->addWidget(buildDismiss(dismissing));
  column->addWidget(buildReasons(group));
  column->addWidget(buildReporters(group));
}

// Runs before the children paint, so the sections without a fill of their own show the card colour
// drawn here. The theme is read on each repaint.
void ReportedMessageCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setBrush(AppThemeData::of(this).cardColor);
  painter.setPen(QPen(strokeAdaptive(this), 1));
  painter.drawRoundedRect(box, kCardRadius, kCardRadius);
}

// Makes the same three buttons for the author and for each reporter; only the nick and the text
// colour differ.
QWidget* ReportedMessageCard::memberButtons(const QString& nick, const QColor& foreground) {
  const AppLocalizations& texts = appTexts(this);
  const auto button = [&](const QString& label, const std::function<void(const QString&)>& action,
                          const QString& name) {
    // The chip keeps copies of the callback and the nick, since the nick is only a reference here
    // and may be gone by the time of a click. An unset callback makes the click do nothing, where
    // calling an empty std::function would throw.
    auto* chip = new ChipButton(label, [action, nick] { if (action) action(nick); }, foreground,
                                Qt::transparent);
    chip->setObjectName(name);
    return static_cast<QWidget*>(chip);
  };
  return wrapOf({button(texts.admin_reports_view_profile(), m_actions.viewProfile, "view_profile"),
                 button(texts.admin_reports_message_history(), m_actions.messageHistory,
                        "message_history"),
                 button(texts.admin_moderation_history_title(), m_actions.moderationHistory,
                        "moderation_history")},
                8, 8);
}

// Takes the author's nick, avatar, ban state and locale from the first report alone, which
// requires a non-empty list. The texts are white because the band has its own dark fill in any
// theme.
QWidget* ReportedMessageCard::buildHead(const ReportedMessageGroup& group) {
  const AppLocalizations& texts = appTexts(this);
  const ReportedMessage& first = group.reports.first();
  QString idLine = "#" + QString::number(m_messageId);
  // Message 5 with locale "en" reads "#5 · en"; without a locale it stays "#5".
  if (first.messageLocale && !first.messageLocale->isEmpty()) idLine += " · " + *first.messageLocale;
  auto* titles = wrapOf({colouredLabel(texts.admin_reports_message(), Qt::white, 600),
                         colouredLabel(idLine, Qt::white)},
                        12, 8);

  auto* author = new QWidget;
  auto* authorRow = new QHBoxLayout(author);
  authorRow->setContentsMargins(0, 0, 0, 0);
  authorRow->setSpacing(10);
  auto* avatarBox = new QWidget;
  (new QVBoxLayout(avatarBox))->setContentsMargins(2, 2, 2, 2);
  // With 2 around it on each side, an avatar of 44 gets a clickable area of 48.
  avatarBox->layout()->addWidget(new UserCircleAvatar(44, first.reportedAvatar));
  // A copy, because the callbacks below outlive the group that `first` points into.
  const QString nick = first.reportedNick;
  auto* avatar = new CircularInkWell(avatarBox, [this, nick] {
    if (m_actions.messageHistory) m_actions.messageHistory(nick);
  });
  avatar->setToolTip(texts.admin_reports_message_history());
  avatar->setAccessibleName(texts.admin_reports_message_history());
  avatar->setObjectName("reported_message_author_avatar");
  authorRow->addWidget(avatar);
  auto* name = colouredLabel(nick, Qt::white, 600);
  name->setObjectName("reported_message_author");
  authorRow->addWidget(columnOf({colouredLabel(texts.admin_reports_author(), QColor(255, 255, 255, 200)),
                                 name},
                                2),
                       1);
  auto* status = colouredLabel(first.reportedUserBanned ? texts.admin_reports_banned()
                                                        : texts.admin_reports_active(),
                               kCardHeadColor, 600);
  status->setObjectName("reported_message_status");
  // Unwrapped, the chip keeps the width of its word, and the name column with stretch 1 takes up
  // the rest of the row.
  status->setWordWrap(false);
  auto* chip = new SideLineBox(status, {.fill = first.reportedUserBanned ? kCardBannedColor
                                                                         : kCardActiveColor,
                                        .line = Qt::transparent,
                                        .lineWidth = 0,
                                        .radius = 8,
                                        .padding = QMargins(8, 4, 8, 4)});
  // Aligned to the top, the chip keeps its own height instead of being stretched to that of the
  // avatar.
  authorRow->addWidget(chip, 0, Qt::AlignTop);

  QList<QWidget*> buttons;
  // In a list that already shows this author's history, the button would lead back to the same
  // list, so it is left out. Case is ignored: a history opened for "Bo" matches the nick "bo".
  const bool authorsOwnHistory =
      m_authorHistoryOf && m_authorHistoryOf->compare(nick, Qt::CaseInsensitive) == 0;
  if (!authorsOwnHistory) {
    auto* history = new ChipButton(
        texts.admin_reports_author_messages(group.authorReportedMessageCount),
        [this, nick] { if (m_actions.authorHistory) m_actions.authorHistory(nick); }, Qt::white,
        adminReportsHeaderHistoryBackground());
    history->setObjectName("author_history");
    buttons << history;
  }
  auto* memberRow = memberButtons(nick, Qt::white);
  // Without the history button its row is dropped altogether; an empty row would still add the
  // spacing of 8 above the member buttons.
  auto* actions = columnOf(buttons.isEmpty() ? QList<QWidget*>{memberRow}
                                             : QList<QWidget*>{wrapOf(buttons, 8, 8), memberRow},
                           8);
  auto* content = columnOf({titles, author, actions}, 0);
  auto* layout = static_cast<QVBoxLayout*>(content->layout());
  // The column itself has no spacing, so the two gaps can differ. The first spacer goes in at 1
  // and moves the author to 2 and the actions to 3, which is why the second goes in at 3. The
  // result is 16 below the titles and 8 below the author.
  layout->insertSpacing(1, 16);
  layout->insertSpacing(3, 8);
  return new CardBand(content, paintCardHead);
}

QWidget* ReportedMessageCard::buildMessage(const ReportedMessageGroup& group) {
  const AppLocalizations& texts = appTexts(this);
  const ReportedMessage& first = group.reports.first();
  QString original = texts.admin_reports_original();
  if (group.detectedLanguage && !group.detectedLanguage->isEmpty()) {
    original += " · " + ModerationTexts::languageName(*group.detectedLanguage);
  }
  QList<QWidget*> parts{smallSecondary(original)};
  const QString text = first.messageText.value_or(QString());
  // Text that is missing, empty or only white space is treated as deleted. The placeholder carries
  // the same object name as a real text, so a lookup by name finds whichever is shown.
  if (text.trimmed().isEmpty()) {
    parts << plainTextLabel(texts.admin_reports_deleted_message(), bodySmallSecondaryTextStyle,
                            "reported_message_text");
    // The theme sets the font anew on every change; a style sheet keeps the slant.
    parts.last()->setStyleSheet(QStringLiteral("font-style: italic;"));
  } else {
    parts << selectableText(text,
                            ModerationTexts::directionOf(group.detectedLanguage, first.messageLocale),
                            bodyPlusTwo, "reported_message_text");
  }
  // No bottom margin: the dismiss row that follows brings its own 12 at the top.
  auto* box = columnOf(parts, 8, QMargins(16, 16, 16, 0));
  if (showsTranslation(group.translatedText, first.messageText)) {
    // The column already puts 8 between its parts, so a spacer of 4 brings the gap above the
    // translation to 12.
    static_cast<QVBoxLayout*>(box->layout())->addSpacing(12 - 8);
    box->layout()->addWidget(translationBox(*group.translatedText, this));
  }
  return box;
}

// While a dismissal runs the button is built disabled, so it cannot be clicked a second time.
QWidget* ReportedMessageCard::buildDismiss(bool dismissing) {
  auto* button = new DismissButton(appTexts(this).admin_reports_dismiss(), dismissing);
  button->setObjectName("reported_message_dismiss");
  const qint64 id = m_messageId;
  // The card is the connection's context, so the callback cannot run once the card is destroyed.
  connect(button, &QAbstractButton::clicked, this, [this, id] {
    if (m_actions.dismiss) m_actions.dismiss(id);
  });
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(16, 12, 16, 16);
  // The stretch takes the free width and pushes the button to the trailing edge.
  row->addStretch(1);
  row->addWidget(button);
  return box;
}

// Joins the reasons of all reports into one line and adds a chip with the counts. The chip is
// there even when no report gives a reason.
QWidget* ReportedMessageCard::buildReasons(const ReportedMessageGroup& group) {
  const AppLocalizations& texts = appTexts(this);
  QStringList labels;
  for (const ReportedMessage& report : group.reports) {
    // Duplicates are removed by label, not by the received code: "HARASSMENT" and "harassment"
    // both become "Harassment" and appear once. The labels keep the order in which the reports
    // first bring them.
    const auto label = ModerationTexts::reasonLabel(texts, report.reason);
    if (label && !labels.contains(*label)) labels << *label;
  }
  QList<QWidget*> parts;
  if (!labels.isEmpty()) {
    auto* reasons = plainTextLabel(labels.join(" · "), [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 700});
    }, "reported_message_reasons");
    parts << columnOf({smallSecondary(texts.admin_reports_reason()), reasons}, 4);
  }
  // Reports and reporters are counted separately, since one member can report a message more than
  // once: two reports by one member and one by another read "3 reports · 2 reporters" in English.
  auto* count = colouredLabel(texts.admin_reports(group.reports.size()) + " · " +
                                  texts.admin_reporters(group.reporterCount()),
                              kCardHeadColor, 600);
  count->setObjectName("reported_message_counts");
  count->setWordWrap(false);
  parts << new SideLineBox(count, {.fill = kCardCountColor,
                                   .line = Qt::transparent,
                                   .lineWidth = 0,
                                   .radius = 6,
                                   .padding = QMargins(8, 6, 8, 6)});
  // One under the other: a wrapped reason text keeps all its lines.
  auto* band = new QWidget;
  auto* column = new QVBoxLayout(band);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  // The count chip is added last with or without a reason block, so last() identifies it. The
  // reason block gets no alignment and fills the width, which gives its text room to wrap.
  for (QWidget* part : parts) {
    // The count chip is as wide as its text.
    column->addWidget(part, 0, part == parts.last() ? Qt::AlignLeading : Qt::Alignment());
  }
  return new CardBand(band, paintReasonsBand);
}

QWidget* ReportedMessageCard::buildReporters(const ReportedMessageGroup& group) {
  const AppLocalizations& texts = appTexts(this);
  // Each report names its own reason when the group's reports differ (absence counting too).
  QSet<QString> distinct;
  for (const ReportedMessage& report : group.reports) {
    // A missing reason is entered as a string holding a single null character, so that it counts
    // as a value apart from the labels. One report with "Harassment" and one without a reason thus
    // give two entries, and the reports are labelled one by one.
    distinct.insert(ModerationTexts::reasonLabel(texts, report.reason).value_or(QString(QChar(0))));
  }
  QList<QWidget*> parts{plainTextLabel(texts.admin_reports_reporters(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 500});
  })};
  for (const QString& reporter : group.reporters()) {
    parts << buildReporter(group, reporter, distinct.size() > 1);
  }
  return columnOf(parts, 12, QMargins(16, 16, 16, 16));
}

// Gathers all reports of one member into a single block, in the group's order. The nick must equal
// the reporterNick of at least one report, case included, because the avatar is read from the
// first match.
QWidget* ReportedMessageCard::buildReporter(const ReportedMessageGroup& group,
                                            const QString& reporter, bool labelEachReport) {
  const AppLocalizations& texts = appTexts(this);
  const ReportedMessage* first = nullptr;
  // These point into the group's own list and are used only within this call; no callback may
  // capture them.
  QList<const ReportedMessage*> reports;
  for (const ReportedMessage& report : group.reports) {
    if (report.reporterNick != reporter) continue;
    if (!first) first = &report;
    reports << &report;
  }
  auto* head = new QWidget;
  auto* row = new QHBoxLayout(head);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addWidget(new UserCircleAvatar(32, first->reporterAvatar));
  auto* nick = plainTextLabel(reporter, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 700});
  }, "reporter_nick");
  row->addWidget(nick, 1);
  // The same rule as for the author: no button to the history that the list already shows.
  const bool reportersOwnHistory =
      m_reporterHistoryOf && m_reporterHistoryOf->compare(reporter, Qt::CaseInsensitive) == 0;
  if (!reportersOwnHistory) {
    // A reporter without an entry in the map is shown with a count of 0.
    auto* history = new ChipButton(
        texts.admin_reports_reporter_messages(group.reporterReportedMessageCounts.value(reporter, 0)),
        [this, reporter] { if (m_actions.reporterHistory) m_actions.reporterHistory(reporter); },
        AppThemeData::of(this).colorScheme.onSurface, adminReportsReporterHistoryBackground(this));
    history->setObjectName("reporter_history");
    row->addWidget(history);
  }
  auto* block = new QWidget;
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(head);
  column->addSpacing(4);
  column->addWidget(memberButtons(reporter, AppThemeData::of(this).colorScheme.onSurface));
  // The first report follows the member buttons after a plain gap of 12; each later one is set off
  // from the one before by a divider.
  for (qsizetype i = 0; i < reports.size(); ++i) {
    const ReportedMessage& report = *reports[i];
    if (i > 0) {
      auto* divider = new AppDivider(true);
      column->addSpacing(11);
      column->addWidget(divider);
      column->addSpacing(12);
    } else {
      column->addSpacing(12);
    }
    column->addWidget(plainTextLabel(ModerationTexts::shortDateAndTime(report.reportedAtEpochMillis),
                                     bodySmallSecondaryTextStyle, "report_time"));
    if (labelEachReport) {
      // Even when reports are labelled one by one, a report without a reason gets no line and no
      // extra gap.
      if (const auto label = ModerationTexts::reasonLabel(texts, report.reason)) {
        column->addSpacing(4);
        column->addWidget(plainTextLabel(*label, [](const QWidget* w) {
          return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 700});
        }, "report_reason"));
      }
    }
    // A comment of only white space leaves no empty quote behind.
    const QString comment = report.comment.value_or(QString()).trimmed();
    if (!comment.isEmpty()) {
      column->addSpacing(8);
      // Always set outright, as a comment may run the other way than the page and than the
      // reported message.
      const Qt::LayoutDirection direction =
          ModerationTexts::isRightToLeft(report.commentDetectedLanguage.value_or(QString()))
              ? Qt::RightToLeft
              : Qt::LeftToRight;
      auto* text = selectableText(comment, direction, [](const QWidget* w) {
        return AppThemeData::of(w).textTheme.bodyMedium;
      }, "report_comment");
      auto* quote = new SideLineBox(text, {.line = strokeAdaptive(this),
                                           .lineWidth = 3,
                                           .padding = QMargins(10, 0, 10, 0)});
      // The quote follows its text rather than the page, so its layout is mirrored together with
      // the comment.
      quote->setLayoutDirection(direction);
      column->addWidget(quote);
    }
    // Checked apart from the quote above: a translation still appears when the comment itself is
    // missing.
    if (showsTranslation(report.translatedComment, report.comment)) {
      column->addSpacing(12);
      column->addWidget(translationBox(*report.translatedComment, this));
    }
  }
  auto* box = new SideLineBox(block, {.fill = adminReportsInformationBackground(this),
                                      .line = Qt::transparent,
                                      .lineWidth = 0,
                                      .radius = 12,
                                      .padding = QMargins(12, 12, 12, 12)});
  // The nick is part of the name, so the block for "ana" can be found as "reporter_ana".
  box->setObjectName("reporter_" + reporter);
  return box;
}

#include "moc_reported_message_card.cpp"
