#include "quitter/usecase/heart_recovery/ui/heart_recovery_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/number_format.h"
#include "common/infrastructure/platform/device_type.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_bottom_card.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/wrap_layout.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/analytics/firebase_analytics_manager.h"
#include "quitter/usecase/heart_recovery/chart/heart_recovery_chart.h"
#include "quitter/usecase/heart_recovery/chart/rhr_chart_point.h"
#include "quitter/usecase/heart_recovery/chart/rhr_named_icon.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_explanation_sheet.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_loader.h"
#include "quitter/usecase/heart_recovery/ui/rhr_connect_button.h"

namespace {

// The toolkit's code points of navigate_next, arrow_back_ios and arrow_forward_ios.
constexpr char32_t kScreenChevronIcon = 0xE41D;
constexpr char32_t kScreenPreviousIcon = 0xE093;
constexpr char32_t kScreenNextIcon = 0xE09C;
constexpr int kScreenOverviewBuckets = 15;
constexpr int kScreenMaxContentWidth = 800;

ThemedTextLabel* screenText(const QString& text, bool bold = false, bool secondary = false) {
  auto* label = new ThemedTextLabel(text, [bold, secondary](const QWidget* w) {
    const AppThemeData& theme = AppThemeData::of(w);
    AppTextStyle style = theme.textTheme.bodyMedium;
    if (bold) style.weight = 700;
    if (secondary) style.color = theme.colorScheme.onSurfaceVariant;
    return style;
  });
  label->setWordWrap(true);
  return label;
}

QString screenDate(QDate date, const char16_t* skeleton) {
  return HumanReadableTimeFormatter().formatSkeleton(QDateTime(date, QTime(0, 0)), skeleton);
}

}  // namespace

HeartRecoveryScreen::HeartRecoveryScreen(Quitter quitter, QWidget* parent)
    : LocalizedWidget(parent),
      m_quitter(std::move(quitter)),
      m_loader(new HeartRecoveryLoader(m_quitter.quitDate().toLocalTime().date(), this)) {
  setObjectName("heart_recovery_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  connect(m_loader, &HeartRecoveryLoader::changed, this, &HeartRecoveryScreen::rebuild);
  connect(m_loader, &HeartRecoveryLoader::loaded, this, &HeartRecoveryScreen::logView);
  m_loader->start();
}

HeartRecoveryScreen::~HeartRecoveryScreen() = default;

HeartRecoverySpan HeartRecoveryScreen::spanFor(const RhrComparisonWindows& windows, bool overview,
                                               int rangeDays, int page) {
  const QDate today = windows.today();
  if (overview) return {rhrOverviewStart(windows.quitDate(), today), today};
  const QDate rangeEnd = today.addDays(-static_cast<qint64>(page) * rangeDays);
  return {rangeEnd.addDays(-(rangeDays - 1)), rangeEnd};
}

std::optional<double> HeartRecoveryScreen::average(const QList<RestingHeartRateRecord>& records) {
  if (records.isEmpty()) return std::nullopt;
  double sum = 0;
  for (const RestingHeartRateRecord& record : records) sum += record.beatsPerMinute();
  return sum / static_cast<double>(records.size());
}

void HeartRecoveryScreen::reload(bool authorize) { m_loader->reload(authorize); }

bool HeartRecoveryScreen::canGoBack() const {
  const std::optional<RestingHeartRateData>& data = m_loader->data();
  if (!data) return false;
  const QDate start = spanFor(data->windows(), m_overview, m_rangeDays, m_page).start;
  if (data->windows().quitDate() < start) return true;
  return std::any_of(data->records().begin(), data->records().end(),
                     [&](const RestingHeartRateRecord& record) { return record.day < start; });
}

void HeartRecoveryScreen::chooseOverview() {
  m_overview = true;
  m_page = 0;
  rebuild();
}

void HeartRecoveryScreen::chooseRange(int days) {
  m_overview = false;
  m_rangeDays = days;
  m_page = 0;
  rebuild();
}

void HeartRecoveryScreen::previous() {
  if (!canGoBack()) return;
  ++m_page;
  rebuild();
}

void HeartRecoveryScreen::next() {
  if (!canGoForward()) return;
  --m_page;
  rebuild();
}

void HeartRecoveryScreen::logView(const RestingHeartRateData& data) {
  const bool authorized = data.authorization() == RhrAuthorizationStatus::authorized;
  if (m_lastLoggedAuthorized == authorized) return;
  m_lastLoggedAuthorized = authorized;
  // After the frame that shows the result.
  QTimer::singleShot(0, this, [authorized] {
    FirebaseAnalyticsManager().logEvent(authorized ? "heart_recovery_with_permissions_viewed"
                                                   : "heart_recovery_no_permissions_viewed");
  });
}

void HeartRecoveryScreen::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  auto* page = new QWidget;
  m_body = new QVBoxLayout(page);
  m_body->setContentsMargins(0, 0, 0, 0);
  m_body->setSpacing(0);
  AppScaffold::Options options;
  options.title = texts.heart_recovery_title();
  options.body = new AppGrayBackground(page);
  layout()->addWidget(new AppScaffold(options));
  rebuild();
}

void HeartRecoveryScreen::rebuild() {
  if (!m_texts || !m_body) return;
  const int scrolledTo = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
  while (QLayoutItem* item = m_body->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const std::optional<RestingHeartRateData>& data = m_loader->data();
  QWidget* content = nullptr;
  if (!data) {
    content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(16, 16, 16, 16);
    box->addWidget(new CircularProgressIndicator, 0, Qt::AlignHCenter);
    box->addStretch(1);
  } else if (data->authorization() != RhrAuthorizationStatus::authorized) {
    content = connectionView(*data);
  } else {
    content = analysisView(*data);
  }
  m_scroll = new AppScrollArea(new AppMaxWidthContainer(content, kScreenMaxContentWidth));
  m_scroll->setObjectName("heart_recovery_scroll");
  m_body->addWidget(m_scroll, 1);
  if (data && data->authorization() != RhrAuthorizationStatus::authorized) {
    m_body->addWidget(connectCard(*data));
  }
  if (scrolledTo > 0) m_scroll->verticalScrollBar()->setValue(scrolledTo);
}

QWidget* HeartRecoveryScreen::featureRow(const QString& title, const QString& subtitle) {
  auto* inner = new QWidget;
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  AppSvg::Options icon;
  icon.width = 44;
  icon.height = 44;
  icon.excludeFromSemantics = true;
  row->addWidget(AppSvg::asset("packages/common/assets/health/resting_heart_rate.svg", icon));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(screenText(title, true));
  texts->addWidget(screenText(subtitle, false, true));
  row->addLayout(texts, 1);
  row->addWidget(new MaterialIcon(kScreenChevronIcon, 24, std::nullopt, true));
  auto* card = new AppCard(
      inner,
      [this] { runDetached(HeartRecoveryExplanationSheet::show(this), "Explain the heart rate"); },
      QMargins(12, 12, 12, 12));
  card->setObjectName("heart_recovery_feature_row");
  return card;
}

QWidget* HeartRecoveryScreen::connectionView(const RestingHeartRateData& data) {
  const AppLocalizations& texts = *m_texts;
  const QString provider = RhrProviders::displayName(m_loader->provider());
  auto* view = new QWidget;
  view->setObjectName("heart_recovery_connection_view");
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  const int screenHeight = window() ? window()->height() : 640;
  const int boxHeight = std::clamp(static_cast<int>(0.24 * screenHeight), 120, 240);
  AppSvg::Options illustration;
  illustration.height = boxHeight - 20;
  illustration.excludeFromSemantics = true;
  auto* picture = AppSvg::asset("packages/common/assets/health/heart_recovery.svg", illustration);
  auto* pictureBox = new QWidget;
  pictureBox->setFixedHeight(boxHeight);
  auto* pictureLayout = new QVBoxLayout(pictureBox);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->addWidget(picture, 0, Qt::AlignCenter);
  column->addWidget(pictureBox);
  column->addWidget(screenText(texts.heart_recovery_intro(), true));
  column->addWidget(screenText(texts.heart_recovery_connect(provider)));
  column->addWidget(featureRow(texts.heart_recovery_resting(),
                               texts.heart_recovery_before_legend() + QStringLiteral(" · ") +
                                   texts.heart_recovery_recent()));
  if (data.availability() == RhrProviderAvailability::unavailable) {
    auto* unavailable = screenText(texts.heart_recovery_unavailable(), false, true);
    unavailable->setObjectName("heart_recovery_unavailable");
    column->addWidget(unavailable);
  }
  column->addStretch(1);
  return view;
}

QWidget* HeartRecoveryScreen::connectCard(const RestingHeartRateData& data) {
  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  std::function<void()> onPressed;
  if (m_loader->canConnect()) onPressed = [this] { m_loader->connectPressed(); };
  column->addWidget(new RhrConnectButton(m_loader->provider(), m_loader->loading(), onPressed));
  if (data.availability() == RhrProviderAvailability::unavailable) {
    auto* retry = new AppTextButton(m_texts->global_retry(), [this] { reload(); });
    retry->setObjectName("heart_recovery_retry");
    column->addWidget(retry, 0, Qt::AlignHCenter);
  }
  return new AppBottomCard(inner);
}

QWidget* HeartRecoveryScreen::rangeHeader(const RestingHeartRateData& data,
                                          const HeartRecoverySpan& span) {
  const AppLocalizations& texts = *m_texts;
  auto* header = new QWidget;
  auto* column = new QVBoxLayout(header);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  const char16_t* skeleton = rhrDateFormat({span.start, span.end}, data.windows().today());
  auto* dates = new QLabel;
  dates->setObjectName("heart_recovery_range_dates");
  dates->setAlignment(Qt::AlignCenter);
  dates->setWordWrap(true);
  // The dash is coloured by markup the screen writes; the dates are its own too.
  dates->setTextFormat(Qt::RichText);
  const AppThemeData& theme = AppThemeData::of(this);
  dates->setText(screenDate(span.start, skeleton) +
                 QStringLiteral("<span style=\"color:%1\"> – </span>")
                     .arg(theme.colorScheme.onSurfaceVariant.name()) +
                 screenDate(span.end, skeleton));
  theme.textTheme.titleSmall.applyTo(*dates);
  if (m_overview) {
    column->addWidget(dates);
  } else {
    auto* control = new QWidget;
    control->setObjectName("heart-recovery-range-control");
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    auto* back = new AppIconButton(kScreenPreviousIcon, std::nullopt, true);
    connect(back, &QAbstractButton::clicked, this, [this] { previous(); });
    back->setObjectName("heart_recovery_previous");
    back->setToolTip(tr("Previous page"));
    back->setEnabled(canGoBack());
    auto* forward = new AppIconButton(kScreenNextIcon, std::nullopt, true);
    connect(forward, &QAbstractButton::clicked, this, [this] { next(); });
    forward->setObjectName("heart_recovery_next");
    forward->setToolTip(tr("Next page"));
    forward->setEnabled(canGoForward());
    dates->setMinimumHeight(2 * dates->fontMetrics().lineSpacing());
    row->addWidget(back);
    row->addWidget(dates, 1);
    row->addWidget(forward);
    column->addWidget(control);
  }

  auto* ranges = new QWidget;
  ranges->setObjectName("heart_recovery_ranges");
  QColor fill = theme.colorScheme.onSurface;
  fill.setAlphaF(0.04f);
  QColor border = theme.colorScheme.onSurface;
  border.setAlphaF(0.12f);
  ranges->setAttribute(Qt::WA_StyledBackground);
  ranges->setStyleSheet(QStringLiteral("#heart_recovery_ranges { background: %1; border: 1px solid %2; "
                                       "border-radius: 24px; }")
                            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
  auto* row = new QHBoxLayout(ranges);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(4);
  auto* group = new QButtonGroup(ranges);
  group->setExclusive(true);
  const auto addChoice = [&](const QString& label, const QString& key, bool selected, int minHeight,
                             int sidePadding, std::function<void()> choose) {
    AppButton* button = selected ? static_cast<AppButton*>(new AppElevatedButton(label, choose))
                                 : new AppTextButton(label, choose);
    button->setObjectName(key);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setMinimumHeight(minHeight);
    button->setButtonPadding(QMargins(sidePadding, 0, sidePadding, 0));
    group->addButton(button);
    row->addWidget(button, 1);
  };
  addChoice(texts.heart_recovery_overview(), "heart-recovery-overview", m_overview, 42, 12,
            [this] { chooseOverview(); });
  const std::pair<int, QString> choices[] = {{30, texts.time_day(30)},
                                             {90, texts.time_day(90)},
                                             {365, texts.time_year(1)}};
  for (const auto& [days, label] : choices) {
    addChoice(label, "heart-recovery-range-" + QString::number(days),
              !m_overview && m_rangeDays == days, 36, 4, [this, days = days] { chooseRange(days); });
  }
  column->addWidget(ranges);
  return header;
}

QWidget* HeartRecoveryScreen::averages(const RestingHeartRateData& data) {
  const AppLocalizations& texts = *m_texts;
  auto* box = new QWidget;
  auto* wrap = new WrapLayout(0, 0, WrapLayout::Alignment::start, box);
  const NumberFormat format = NumberFormat::pattern(CurrentLocale().getAppLocaleCode(), "0");
  const auto figure = [&](const QString& label, std::optional<double> value, const QString& key) {
    auto* cell = new QWidget;
    cell->setObjectName(key);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto* name = screenText(label, false, true);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    auto* number = new ThemedTextLabel(value ? format.format(*value) : QStringLiteral("—"),
                                       [](const QWidget* w) {
                                         AppTextStyle style = AppThemeData::of(w).textTheme.headlineSmall;
                                         style.weight = 600;
                                         return style;
                                       });
    number->setObjectName("heart_recovery_average_value");
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    auto* unit = screenText(texts.heart_recovery_unit(), false, true);
    unit->setAlignment(Qt::AlignCenter);
    column->addWidget(unit);
    wrap->addWidget(cell);
  };
  figure(texts.heart_recovery_before_legend(), average(data.beforeQuit()),
         "heart_recovery_average_before");
  figure(texts.heart_recovery_recent(), average(data.recent()), "heart_recovery_average_recent");
  auto* centred = new QWidget;
  auto* row = new QHBoxLayout(centred);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  row->addWidget(box);
  row->addStretch(1);
  return centred;
}

QWidget* HeartRecoveryScreen::privacyCard() {
  const AppLocalizations& texts = *m_texts;
  const QString device = deviceType() == DeviceType::tablet ? QStringLiteral("tablet")
                                                            : QStringLiteral("phone");
  auto* inner = new QWidget;
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  AppSvg::Options pictureOptions;
  pictureOptions.width = 52;
  pictureOptions.height = 56;
  auto* picture =
      AppSvg::asset("packages/common/assets/health/protected_" + device + ".svg", pictureOptions);
  picture->setObjectName("heart-recovery-on-device-" + device);
  picture->setFixedSize(52, 56);
  row->addWidget(picture, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(screenText(texts.heart_recovery_on_device_title(), true));
  column->addWidget(screenText(texts.heart_recovery_on_device_body(), false, true));
  row->addLayout(column, 1);
  auto* card = new AppCard(inner, {}, QMargins(16, 16, 16, 16));
  card->setObjectName("heart-recovery-on-device");
  return card;
}

QWidget* HeartRecoveryScreen::analysisView(const RestingHeartRateData& data) {
  const AppLocalizations& texts = *m_texts;
  const HeartRecoverySpan span = spanFor(data.windows(), m_overview, m_rangeDays, m_page);
  auto* view = new QWidget;
  view->setObjectName("heart_recovery_analysis_view");
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  if (!data.records().isEmpty()) column->addWidget(rangeHeader(data, span));
  column->addWidget(new HeartRecoveryChart(
      data, span.start, span.end,
      m_overview ? std::optional<int>(kScreenOverviewBuckets) : std::nullopt, false));
  column->addSpacing(4);
  column->addWidget(averages(data));
  const auto notice = [&](const QString& text, const QString& key) {
    auto* line = new QWidget;
    line->setObjectName(key);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new RhrNamedIcon(QStringLiteral("warning"), 18,
                                    AppThemeData::of(this).colorScheme.onSurfaceVariant),
                   0, Qt::AlignTop);
    row->addWidget(screenText(text, false, true), 1);
    column->addWidget(line);
  };
  if (!data.hasEnoughBeforeQuitDays() || !data.hasEnoughRecentDays()) {
    notice(texts.heart_recovery_comparison_incomplete(), "heart_recovery_incomplete_notice");
  }
  if (data.sourceChangedWithinComparisonPeriod()) {
    notice(texts.heart_recovery_sources(), "heart_recovery_sources_notice");
  }
  if (m_loader->loading()) {
    auto* progress = new QWidget;
    progress->setObjectName("heart_recovery_loading");
    progress->setFixedHeight(2);
    progress->setAttribute(Qt::WA_StyledBackground);
    progress->setStyleSheet(QStringLiteral("background: %1;")
                                .arg(AppThemeData::of(this).colorScheme.primary.name()));
    column->addWidget(progress);
  }
  column->addWidget(featureRow(texts.heart_recovery_resting(), texts.heart_recovery_definition()));
  column->addWidget(privacyCard());
  column->addStretch(1);
  return view;
}

#include "moc_heart_recovery_screen.cpp"
