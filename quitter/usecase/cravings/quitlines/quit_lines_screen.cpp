/*
 * Shows one of three pages depending on the selected code: a spinner while there is none, the
 * country's cards when the code has a row, and a text when it has not. The code comes from the
 * constructor, from the location look-up or from the country list behind the flag. Each change
 * goes through setSelectedCode, which stores the code and has rebuild replace the whole scaffold.
 * Both coroutines can outlast the screen, so they check a guarded pointer after their await.
 */
#include "quitter/usecase/cravings/quitlines/quit_lines_screen.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/cravings_tap_target.h"
#include "quitter/usecase/cravings/quitlines/country_service_view.h"
#include "quitter/usecase/cravings/quitlines/flag_quit_line.h"
#include "quitter/usecase/cravings/quitlines/quitline_country_picker.h"
#include "quitter/usecase/cravings/quitlines/quitlines_database.h"
#include "quitter/usecase/cravings/ssb/ssb_form_screen.h"
#include "quitter/usecase/location/api/get_location_info_use_case.h"

using namespace Quitlines;

namespace {

// The table as it stands now: the Dutch call-back form follows its remote switch.
QList<Service> currentQuitlines() {
  std::optional<CustomService> callBack;
  // The switch is read on every call, so a change takes effect at the next rebuild or the next
  // opening of the list, not on a page already shown.
  if (getIt<FirebaseRemoteConfigWrapper>()->getQuitlinesSsbEnabled()) {
    CustomService ssb;
    ssb.identifier = QStringLiteral("ssb");
    ssb.name = QStringLiteral("StopBewust");
    // Texts are functions of a widget, so they are looked up when a card is built rather than when
    // this table is.
    ssb.description = [](const QWidget* context) {
      return appTexts(context).ssb_quitline_description();
    };
    ssb.actionLabel = [](const QWidget* context) {
      return appTexts(context).ssb_quitline_read_more();
    };
    ssb.createScreen = [] { return new SsbFormScreen; };
    callBack = ssb;
  }
  return QuitlinesDatabase::services(callBack);
}

std::optional<Service> quitlineFor(const QString& code) {
  for (const Service& service : currentQuitlines()) {
    // Returns a copy, as the list lives only for the loop. An empty code equals no row's code and
    // ends in nullopt.
    if (service.countryCode == code) return service;
  }
  return std::nullopt;
}

}  // namespace

QuitLinesScreen::QuitLinesScreen(std::optional<QString> country, QWidget* parent)
    : QWidget(parent), m_selectedCode(std::move(country)) {
  m_page = new QVBoxLayout(this);
  m_page->setContentsMargins(0, 0, 0, 0);
  // The layout must exist before this call, and the first page must stand before the look-up
  // starts, since its result replaces that page.
  rebuild();
  if (!m_selectedCode) {
    runDetached(loadCountry(), QStringLiteral("Choosing the quitline country failed"));
  }
}

void QuitLinesScreen::setSelectedCode(const QString& code) {
  m_selectedCode = code;
  rebuild();
}

QCoro::Task<> QuitLinesScreen::loadCountry() {
  // The user may leave while the look-up runs; the pointer then turns null and the result is
  // dropped.
  QPointer<QuitLinesScreen> self(this);
  QString code;
  try {
    const LocationInfo info = co_await getIt<GetLocationInfoUseCase>()->launch();
    code = info.country;
  } catch (const std::exception&) {
    code = QString();  // matches no row: the no-service text
  }
  // A failed look-up also sets a code, the empty one. Without it the selection would stay unset
  // and the spinner would never go away.
  if (self) self->setSelectedCode(code);
}

QCoro::Task<> QuitLinesScreen::selectCountry() {
  QPointer<QuitLinesScreen> self(this);
  const QString selected = m_selectedCode.value_or(QString());
  // Named before the await: g++ 12 would release a capturing temporary twice.
  std::function<QWidget*()> picker = [selected] {
    return new QuitlineCountryPicker(currentQuitlines(), selected);
  };
  const auto result = co_await showAppBottomSheet(this, picker);
  // The selection stays as it is when the screen is gone, the sheet closed without a result, or
  // the result holds no string.
  if (!self || !result || !result->data().canConvert<QString>()) co_return;
  const QString code = result->data().toString();
  // Picking the country already shown skips the rebuild.
  if (code != self->m_selectedCode) self->setSelectedCode(code);
}

void QuitLinesScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  AppScaffold::Options options;
  options.title = texts.quitlines_cravings_title();
  // This page has no flag button, so the user cannot open the list from it before the look-up
  // ends.
  if (!m_selectedCode) {
    auto* loading = new QWidget;
    auto* layout = new QVBoxLayout(loading);
    layout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    loading->setObjectName("quitlines_loading");
    options.body = loading;
  } else if (const std::optional<Service> service = quitlineFor(*m_selectedCode)) {
    // The flag opens the country list.
    auto* flag = new CravingsTapTarget(new FlagQuitLine(service->flag), [this] {
      runDetached(selectCountry(), QStringLiteral("Choosing a quitline country failed"));
    });
    flag->setObjectName("quitlines_flag_button");
    options.actions = {flag};
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 60, 16, 48);
    layout->setSpacing(0);
    AppSvg::Options picture;
    picture.height = 160;
    auto* illustration = AppSvg::asset("packages/common/assets/quitlines/quitlines.svg", picture);
    illustration->setFixedSize(220, 160);
    layout->addWidget(illustration, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(new CountryServiceView(*service), 0, Qt::AlignHCenter);
    layout->addStretch();
    options.body = new AppGrayBackground(cravingsScrollArea(column));
  } else {
    auto* noService = new ThemedTextLabel(texts.quitlines_no_service(), [](const QWidget* widget) {
      return AppThemeData::of(widget).textTheme.bodyLarge;
    });
    noService->setObjectName("quitlines_no_service");
    noService->setAlignment(Qt::AlignCenter);
    noService->setWordWrap(true);
    noService->setContentsMargins(32, 0, 32, 0);
    options.body = noService;
  }
  auto* scaffold = new AppScaffold(options);
  if (m_scaffold) {
    // replaceWidget takes the old scaffold out of the layout but leaves it a visible child of this
    // screen, so it is hidden at once. Deletion waits for the event loop, because the rebuild may
    // have been set off from a widget inside that scaffold.
    m_page->replaceWidget(m_scaffold, scaffold);
    m_scaffold->hide();
    m_scaffold->deleteLater();
  } else {
    m_page->addWidget(scaffold);
  }
  // Set last, since the swap above still needs the old pointer.
  m_scaffold = scaffold;
}

#include "moc_quit_lines_screen.cpp"
