#include "common/widget/webview/webview_screen.h"

#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/webview/web_engine_view_controller.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"

namespace {

constexpr char32_t kBackIcon = 0xE093;     // arrow_back_ios
constexpr char32_t kForwardIcon = 0xE09C;  // arrow_forward_ios

// The loading state: the scaffold's colour with a turning indicator in the middle.
class ProgressPane : public QWidget {
 public:
  ProgressPane() {
    setObjectName("web_view_progress");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), AppThemeData::of(this).scaffoldBackgroundColor);
  }
};

}  // namespace

namespace {
std::unique_ptr<WebViewController> defaultWebViewController() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<WebViewControllerMaker>()) {
    return registry.get<WebViewControllerMaker>()->make();
  }
  return std::make_unique<WebEngineViewController>();
}
}  // namespace

WebViewScreen::WebViewScreen(QString url, std::optional<QString> title, QWidget* parent)
    : WebViewScreen(std::move(url), std::move(title), defaultWebViewController(), parent) {}

WebViewScreen::WebViewScreen(QString url, std::optional<QString> title,
                             std::unique_ptr<WebViewController> controller, QWidget* parent)
    : LocalizedWidget(parent),
      m_url(std::move(url)),
      m_controller(std::move(controller)),
      m_scheduler(Scheduler::current()) {
  setObjectName("web_view_screen");
  m_controller->setJavaScriptMode(JavaScriptMode::unrestricted);
  m_controller->setNavigationDelegate(&WebViewScreen::allowsNavigation);
  connect(m_controller.get(), &WebViewController::pageStarted, this, [this] {
    m_loadFailed = false;
    setPageLoaded(false);
  });
  connect(m_controller.get(), &WebViewController::pageFinished, this, [this] {
    setPageLoaded(true);
    updateHistory();
  });
  connect(m_controller.get(), &WebViewController::webResourceError, this,
          &WebViewScreen::showFailure);
  build(std::move(title));
  m_loadTimer = m_scheduler->schedule(kLoadDelay, [this] {
    m_loadTimer.reset();
    loadDelayed();
  });
}

WebViewScreen::~WebViewScreen() {
  if (m_loadTimer) m_scheduler->cancel(*m_loadTimer);
}

bool WebViewScreen::allowsNavigation(const QUrl& url, bool isMainFrame) {
  const QString scheme = url.scheme().toLower();
  if (scheme == "https" || scheme == "http") return true;
  // Frames of a page may start blank; nothing else that is not on the web loads.
  return !isMainFrame && scheme == "about" && (url.path() == "blank" || url.path() == "srcdoc");
}

void WebViewScreen::build(std::optional<QString> title) {
  m_backButton = new AppIconButton(kBackIcon, std::nullopt, true);
  m_backButton->setObjectName("web_view_back");
  m_forwardButton = new AppIconButton(kForwardIcon, std::nullopt, true);
  m_forwardButton->setObjectName("web_view_forward");
  m_backButton->setEnabled(false);
  m_forwardButton->setEnabled(false);
  connect(m_backButton, &QAbstractButton::clicked, this, [this] {
    if (m_canGoBack) m_controller->goBack();
  });
  connect(m_forwardButton, &QAbstractButton::clicked, this, [this] {
    if (m_canGoForward) m_controller->goForward();
  });

  auto* body = new QWidget;
  m_stack = new QStackedLayout(body);
  m_progress = new ProgressPane;
  m_failure = new QWidget;
  m_failure->setObjectName("web_view_failure");
  auto* failureLayout = new QVBoxLayout(m_failure);
  failureLayout->setContentsMargins(32, 0, 32, 0);
  m_failureText = new ThemedTextLabel(QString(), emptyStateTitleStyle);
  m_failureText->setObjectName("web_view_failure_text");
  m_failureText->setAlignment(Qt::AlignCenter);
  failureLayout->addWidget(m_failureText, 0, Qt::AlignCenter);
  m_stack->addWidget(m_progress);
  m_stack->addWidget(m_failure);
  m_stack->addWidget(m_controller->view());
  m_stack->setCurrentWidget(m_progress);

  AppScaffold::Options options;
  options.title = std::move(title);
  options.body = body;
  options.actions = {m_backButton, m_forwardButton};
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold(std::move(options)));
}

void WebViewScreen::retranslate(const AppLocalizations& texts) {
  if (const std::optional<QString> reason = m_controller->unavailableReason()) {
    // No connection would help: the web engine itself is missing, and the reason says which.
    m_failureText->setText(texts.web_view_link_cannot_be_opened() + "\n\n" + *reason);
    return;
  }
  m_failureText->setText(m_addressRefused ? texts.web_view_link_cannot_be_opened()
                                          : texts.error_no_connection() + "\n" +
                                                texts.offline_dialog_check_and_retry());
}

void WebViewScreen::loadDelayed() {
  if (m_controller->unavailableReason()) {
    showFailure();
    return;
  }
  const QUrl url(m_url, QUrl::StrictMode);
  if (!url.isValid() || !allowsNavigation(url, true)) {
    // Not a connection problem: the address is none that loads here.
    m_addressRefused = true;
    if (const AppScope* scope = AppScope::of(this); scope && scope->localizations()) {
      retranslate(*scope->localizations());
    }
    showFailure();
    return;
  }
  m_controller->loadRequest(url);
}

void WebViewScreen::setPageLoaded(bool loaded) {
  m_pageLoaded = loaded;
  m_stack->setCurrentWidget(loaded ? m_controller->view() : m_progress);
}

void WebViewScreen::showFailure() {
  m_loadFailed = true;
  m_pageLoaded = false;
  m_stack->setCurrentWidget(m_failure);
  updateHistory();
}

void WebViewScreen::updateHistory() {
  QPointer<WebViewScreen> self = this;
  runDetached(
      [](QPointer<WebViewScreen> screen) -> QCoro::Task<> {
        const bool back = co_await screen->m_controller->canGoBack();
        if (!screen) co_return;
        const bool forward = co_await screen->m_controller->canGoForward();
        if (!screen) co_return;
        screen->m_canGoBack = back;
        screen->m_canGoForward = forward;
        screen->m_backButton->setEnabled(back);
        screen->m_forwardButton->setEnabled(forward);
      }(self),
      "Reading the web view's history");
}

void WebViewScreen::handleSystemBack() {
  if (m_canGoBack) {
    m_controller->goBack();
    return;
  }
  // After the present event, the screen leaves (unless it is gone by then).
  QTimer::singleShot(0, this, [this] { AppNavigator(this).pop(std::nullopt); });
}

#include "moc_webview_screen.cpp"
