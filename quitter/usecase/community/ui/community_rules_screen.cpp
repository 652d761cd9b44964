/*
 * Shows the six community rules with their date and, when asked, a button to accept them.
 * Accepting runs as a detached coroutine: it stores the acceptance, then closes the screen with
 * "done", or opens a dialog whose retry starts the same coroutine again. Since the screen can go
 * away during a wait, the coroutine watches itself through a QPointer.
 */
#include "quitter/usecase/community/ui/community_rules_screen.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/community/community_assets.h"

namespace {

// Makes a wrapped label that shows its text literally, without reading markup. The object name is
// set just for labels that are given one.
QLabel* rulesText(const QString& text, const AppTextStyle& style, const QString& name = {}) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (!name.isEmpty()) label->setObjectName(name);
  style.applyTo(*label);
  return label;
}

}  // namespace

// Without the accept button m_accept stays null, and nothing on the screen can start accept().
CommunityRulesScreen::CommunityRulesScreen(bool withAcceptButton, QWidget* parent)
    : QWidget(parent) {
  setObjectName("community_rules_screen");
  initCommunityAssets();
  const AppLocalizations& texts = appTexts(this);
  const AppThemeData& theme = AppThemeData::of(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  AppSvg::Options picture;
  picture.height = 120;
  auto* illustration = AppSvg::asset("packages/common/assets/account/checklist-1-7.svg", picture);
  illustration->setFixedHeight(120);
  column->addWidget(illustration);
  column->addSpacing(24);
  column->addWidget(rulesText(texts.community_rules_intro(), theme.textTheme.bodyLarge));
  column->addSpacing(8);
  // The version of the rules is itself an ISO date, so raising kCurrentVersion also changes the
  // date shown. The time is set to noon, well away from both ends of the day, since the date alone
  // matters here.
  const QDate version = QDate::fromString(QString::fromLatin1(AcceptedCommunityRulesDatabase::kCurrentVersion), Qt::ISODate);
  AppTextStyle hint = theme.textTheme.bodySmall;
  hint.color = theme.hintColor;
  column->addWidget(rulesText(
      texts.community_rules_last_updated(HumanReadableTimeFormatter().formatSkeleton(
          QDateTime(version, QTime(12, 0)), u"yMMMMd")),
      hint, "community_rules_last_updated"));
  column->addSpacing(24);
  const QString titles[] = {texts.community_rules_1_title(), texts.community_rules_2_title(),
                            texts.community_rules_3_title(), texts.community_rules_4_title(),
                            texts.community_rules_5_title(), texts.community_rules_6_title()};
  const QString bodies[] = {texts.community_rules_1_body(), texts.community_rules_2_body(),
                            texts.community_rules_3_body(), texts.community_rules_4_body(),
                            texts.community_rules_5_body(), texts.community_rules_6_body()};
  AppTextStyle titleStyle = theme.textTheme.titleMedium;
  // Numbers start at 1 while the arrays start at 0: i = 0 gives "1. " before the first title and
  // the object name community_rule_1. The bound must match the length of both arrays.
  for (int i = 0; i < 6; ++i) {
    column->addWidget(rulesText(QString::number(i + 1) + ". " + titles[i], titleStyle,
                                QStringLiteral("community_rule_%1").arg(i + 1)));
    column->addSpacing(4);
    column->addWidget(rulesText(bodies[i], theme.textTheme.bodyMedium));
    column->addSpacing(16);
  }
  if (withAcceptButton) {
    column->addSpacing(8);
    m_accept = new PrimaryButton(texts.global_accept(),
                                 [this] { runDetached(accept(), "Accepting the rules"); });
    m_accept->setObjectName("community_rules_accept");
    column->addWidget(m_accept);
    column->addSpacing(16);
  }
  column->addStretch(1);

  auto* limited = new AppMaxWidthContainer(content);
  AppScaffold::Options options;
  options.title = texts.community_rules_title();
  options.body = new AppScrollArea(limited);
  // Back from the scaffold and the system's back gesture end in the same method, so both close the
  // screen without a result.
  options.onBackPressed = [this] { handleSystemBack(); };
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

// The empty result is what sets this apart from popDone() after an acceptance.
void CommunityRulesScreen::handleSystemBack() { AppNavigator(this).pop(std::nullopt); }

// Reached through the accept button or a retry, so m_accept is set here. A second tap while the
// first save runs returns at once.
QCoro::Task<> CommunityRulesScreen::accept() {
  if (m_accept->isLoading()) co_return;
  QPointer<CommunityRulesScreen> self(this);
  m_accept->setLoading(true, AppButton::LoadingLook::overLabel);
  const std::shared_ptr<AcceptedCommunityRulesDatabase> rules =
      getIt<AcceptedCommunityRulesDatabase>();
  // C++ allows no co_await inside a catch block, so the exception is kept here and handled once
  // the block is left.
  std::exception_ptr failure;
  try {
    co_await rules->accept();
  } catch (...) {
    failure = std::current_exception();
  }
  // The screen may have been destroyed during the wait; from here on its members are used, so this
  // check must come first.
  if (!self) co_return;
  // Loading ends before a dialog opens; otherwise a retry would stop at the isLoading() check
  // above.
  m_accept->setLoading(false, AppButton::LoadingLook::overLabel);
  if (!failure) {
    AppNavigator(this).popDone();
    co_return;
  }
  // The dialog may call this after the screen is gone, so it holds the QPointer and not a bare
  // this.
  const auto retry = [self] {
    if (self) runDetached(self->accept(), "Accepting the rules again");
  };
  // Rethrowing sorts the failure by type. The handlers only note what to show, because the dialogs
  // are awaited and that has to happen outside them. OfflineException is caught first so that
  // being offline gets its own dialog.
  bool offline = false;
  std::optional<ErrorDialog> dialog;
  try {
    std::rethrow_exception(failure);
  } catch (const OfflineException&) {
    offline = true;
  } catch (const std::exception& error) {
    // The dialog is built inside the handler, while the error is at hand, and shown below.
    dialog = ErrorDialog::byTitleAndException(this, error, appTexts(this).error(), std::nullopt,
                                              retry);
  }
  if (offline) {
    co_await OfflineDialog(this, retry).show();
  } else if (dialog) {
    co_await dialog->show();
  }
}

#include "moc_community_rules_screen.cpp"
