/*
 * Builds a developer page for the analytics: a status box, action buttons, a result line and a log
 * list. Buttons call AmplitudeManager and then refresh the parts their action affects through
 * setResult(), loadStatus() or loadLogs(). The constructor creates all the widgets before it loads
 * the status and the logs, since loadLogs() uses the log layout without a null check. Actions that
 * await something hold the screen through a QPointer and check it before the refresh.
 */
#include "quitter/usecase/debug/debug_amplitude_screen.h"

#include <QEasingCurve>
#include <QFontDatabase>
#include <QLabel>
#include <QLayoutItem>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "common/widget/layout/app_scroll_area.h"
#include "platform/detached_task.h"
#include "quitter/analytics/amplitude_initializer.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/amplitude_tracking_enabled_remote_config.h"
#include "quitter/usecase/debug/debug_log.h"
#include "quitter/usecase/debug/debug_page.h"

namespace {

// Material grey 100 under dark text, whatever the theme.
constexpr QRgb kAmplitudeBoxColor = 0xFFF5F5F5;
// The top byte is the alpha: 0xDD is 221 of 255, so the black text is about 87 percent opaque.
constexpr QRgb kAmplitudeBoxTextColor = 0xDD000000;

QWidget* amplitudeGreyBox(QWidget* content, int padding) {
  auto* box = new QWidget;
  box->setObjectName("amplitude_grey_box");
  // Lets a plain QWidget paint the background from its style sheet. The selector names the object,
  // so the rule does not spread to the content inside.
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(QStringLiteral("#amplitude_grey_box { background: %1; border-radius: 8px; }")
                         .arg(QColor(kAmplitudeBoxColor).name()));
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(padding, padding, padding, padding);
  layout->addWidget(content);
  return box;
}

QLabel* amplitudeBoxText(const QString& text, double size, bool monospace) {
  auto* label = new QLabel(text);
  // Log lines and status texts are shown literally, so anything that looks like markup in them is
  // not interpreted.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font = monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
  font.setPixelSize(qRound(size));
  label->setFont(font);
  QPalette palette = label->palette();
  // fromRgba() keeps the alpha byte; the QColor constructor that takes a QRgb would ignore it and
  // give solid black.
  palette.setColor(QPalette::WindowText, QColor::fromRgba(kAmplitudeBoxTextColor));
  label->setPalette(palette);
  return label;
}

QString amplitudeYesNo(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A remote config that throws counts as off. The status is read in the constructor, so an escaping
// exception would keep the whole page from opening.
bool remoteAmplitudeSwitch() {
  try {
    return AmplitudeTrackingEnabledRemoteConfig().isAmplitudeTrackingEnabled();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

DebugAmplitudeScreen::DebugAmplitudeScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  QWidget* body = debugScrollingColumn(column);
  column->setContentsMargins(0, 16, 0, 0);
  m_status = amplitudeBoxText({}, 12, false);
  m_status->setObjectName("amplitude_status");
  column->addWidget(amplitudeGreyBox(m_status, 12));
  column->addSpacing(8);

  QPointer<DebugAmplitudeScreen> self(this);
  column->addWidget(debugButton("Test amplitude connection", [this] {
    setResult(AmplitudeManager().testAmplitudeConnection());
    loadLogs();
  }));
  column->addWidget(debugButton("Force enable tracking", [self] {
    // As a parameter `self` lives in the coroutine's frame and stays valid after the await, when
    // the lambda object itself is already gone.
    runDetached(
        [](QPointer<DebugAmplitudeScreen> self) -> QCoro::Task<> {
          co_await AmplitudeManager().forceTrackingEnabled();
          if (!self) co_return;
          self->setResult("Tracking forced enabled");
          self->loadStatus();
        }(self),
        "Forcing the tracking failed");
  }));
  column->addWidget(debugButton("View Logs", [this] { loadLogs(); }));
  column->addWidget(debugButton("Run Diagnostics", [this] {
    setResult(AmplitudeManager().diagnoseAmplitudeIssues());
    loadLogs();
  }));
  column->addSpacing(8);
  m_result = debugText("Result will be shown here");
  m_result->setObjectName("amplitude_result");
  column->addWidget(m_result);
  column->addSpacing(8);

  // Heading, list and clear button share one parent, so loadLogs() can hide them together.
  m_logSection = new QWidget;
  m_logSection->setObjectName("amplitude_logs");
  auto* logs = new QVBoxLayout(m_logSection);
  logs->setContentsMargins(0, 0, 0, 16);
  logs->setSpacing(8);
  logs->addWidget(debugText("Recent Logs:", true));
  auto* lines = new QWidget;
  m_logLines = new QVBoxLayout(lines);
  m_logLines->setContentsMargins(0, 0, 0, 0);
  m_logLines->setSpacing(2);
  m_logList = new AppScrollArea(lines);
  QWidget* box = amplitudeGreyBox(m_logList, 8);
  // The fixed height makes a long log scroll inside its box instead of stretching the page.
  box->setFixedHeight(200);
  logs->addWidget(box);
  logs->addWidget(debugButton("Clear Logs", [self] {
    runDetached(
        [](QPointer<DebugAmplitudeScreen> self) -> QCoro::Task<> {
          co_await AmplitudeManager().clearLogs();
          if (self) self->loadLogs();
        }(self),
        "Clearing the log failed");
  }));
  column->addWidget(m_logSection);

  placeDebugPage(this, "Amplitude Screen", body);
  loadStatus();
  loadLogs();
}

// Joins five values that are read anew on each call, so the text is only as current as the last
// loadStatus(). The first two lines can differ: tracking as the manager sees it, and the remote
// switch alone.
QString DebugAmplitudeScreen::statusText() {
  const AmplitudeInitializer& initializer = AmplitudeInitializer::instance();
  // Only whether there is a project key: the key itself is the build's secret.
  return QStringList{
      "Tracking Enabled: " + amplitudeYesNo(AmplitudeManager().isTrackingEnabled()),
      "Remote Config Enabled: " + amplitudeYesNo(remoteAmplitudeSwitch()),
      "SDK Initialized: " + amplitudeYesNo(initializer.client() != nullptr),
      "API Key: " + QString(initializer.apiKey().isEmpty() ? "not configured" : "configured"),
      QStringLiteral("Server Zone: EU")}
      .join('\n');
}

void DebugAmplitudeScreen::loadStatus() {
  if (m_status) m_status->setText(statusText());
}

void DebugAmplitudeScreen::setResult(const QString& text) {
  if (m_result) m_result->setText(text);
}

// Rebuilds the list from scratch: the old rows go, then there is one label per line. An empty log
// hides the whole section, including the button that clears it.
void DebugAmplitudeScreen::loadLogs() {
  const QStringList lines = AmplitudeManager().getLogs();
  while (QLayoutItem* item = m_logLines->takeAt(0)) {
    // A layout item does not own its widget, so both are deleted, the widget first because the
    // item is needed to reach it. For the stretch at the end widget() is null, and deleting null
    // does nothing.
    delete item->widget();
    delete item;
  }
  for (const QString& line : lines) m_logLines->addWidget(amplitudeBoxText(line, 10, true));
  // The stretch takes up the spare height, so a few lines stay together at the top of the box.
  m_logLines->addStretch();
  m_logSection->setVisible(!lines.isEmpty());
  if (lines.isEmpty()) return;
  // Once laid out, the newest line comes into view.
  QPointer<QScrollArea> list(m_logList);
  // The new labels get their geometry only after this call returns, so the bar's maximum would
  // still be the old one here. A zero timer waits for the event loop, and it does not fire if the
  // list is deleted first.
  QTimer::singleShot(0, m_logList, [list] {
    if (!list) return;
    QScrollBar* bar = list->verticalScrollBar();
    // No start value is set, so the animation begins at the current scroll position. The bar is
    // its parent and takes it along if the page closes during the 300 ms.
    auto* scroll = new QPropertyAnimation(bar, "value", bar);
    scroll->setDuration(300);
    scroll->setEasingCurve(QEasingCurve::OutCubic);
    scroll->setEndValue(bar->maximum());
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
  });
}

#include "moc_debug_amplitude_screen.cpp"
