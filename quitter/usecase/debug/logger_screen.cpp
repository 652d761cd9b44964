#include "quitter/usecase/debug/logger_screen.h"

#include <QAbstractButton>
#include <QLayoutItem>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "platform/detached_task.h"
#include "quitter/analytics/logger.h"
#include "quitter/usecase/debug/debug_page.h"

namespace {

constexpr char32_t kLoggerClearIcon = 0xE1B9;

// The page's round floating button that empties the log.
class LoggerClearButton : public QAbstractButton {
 public:
  LoggerClearButton() {
    setObjectName("logger_clear_button");
    setToolTip("Clear");
    setFixedSize(56, 56);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const ColorScheme& colors = AppThemeData::of(this).colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? colors.primary : colors.primaryContainer);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
    MaterialIcon::paint(painter, QRectF(rect()), kLoggerClearIcon, 24,
                        isDown() ? colors.onPrimary : colors.onPrimaryContainer, false);
  }
};

}  // namespace

LoggerScreen::LoggerScreen(QWidget* parent) : QWidget(parent) {
  auto* content = new QWidget;
  content->setObjectName("logger_lines");
  m_list = new QVBoxLayout(content);
  m_list->setContentsMargins(16, 8, 16, 88);
  m_list->setSpacing(4);
  auto* clear = new LoggerClearButton;
  QPointer<LoggerScreen> self(this);
  connect(clear, &QAbstractButton::clicked, this, [self] {
    runDetached(
        [](QPointer<LoggerScreen> self) -> QCoro::Task<> {
          co_await Logger().clearLogs();
          if (self) self->showLines(Logger().getLogs());
        }(self),
        "Clearing the log failed");
  });
  placeDebugPage(this, "Logs", new AppScrollArea(content), clear);
  showLines(Logger().getLogs());
}

void LoggerScreen::showLines(const QStringList& lines) {
  m_lines = lines;
  while (QLayoutItem* item = m_list->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const QString& line : lines) {
    auto* text = new ThemedTextLabel(
        line, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    m_list->addWidget(text);
  }
  m_list->addStretch();
}

#include "moc_logger_screen.cpp"
