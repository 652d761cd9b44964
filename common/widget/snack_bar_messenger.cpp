#include "common/widget/snack_bar_messenger.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"

namespace {

// A snack bar: the message on the theme's inverse surface (or the given colour).
class SnackBar : public QWidget {
 public:
  SnackBar(const QString& message, std::optional<QColor> background)
      : m_background(std::move(background)) {
    setObjectName("snack_bar");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    auto* text = new ThemedTextLabel(message, [](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
      style.color = AppThemeData::of(w).colorScheme.onInverseSurface;
      return style;
    });
    text->setObjectName("snack_bar_text");
    // Messages may quote what people wrote (a nick): never read as markup.
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    setMinimumHeight(48);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(
        rect(), m_background.value_or(AppThemeData::of(this).colorScheme.inverseSurface));
  }

 private:
  std::optional<QColor> m_background;
};

}  // namespace

SnackBarMessenger* SnackBarMessenger::of(QWidget* widget) {
  QWidget* window = widget->window();
  if (auto* existing =
          window->findChild<SnackBarMessenger*>(QString(), Qt::FindDirectChildrenOnly)) {
    return existing;
  }
  return new SnackBarMessenger(window);
}

SnackBarMessenger::SnackBarMessenger(QWidget* window)
    : QWidget(window), m_scheduler(Scheduler::current()) {
  setObjectName("scaffold_messenger");
  hide();
  window->installEventFilter(this);
}

SnackBarMessenger::~SnackBarMessenger() {
  if (m_timer) m_scheduler->cancel(*m_timer);
}

bool SnackBarMessenger::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return false;
}

void SnackBarMessenger::showSnackBar(const QString& message, std::optional<QColor> backgroundColor,
                                     std::chrono::milliseconds duration) {
  m_queue.enqueue({message, std::move(backgroundColor), duration});
  if (!m_current) showNext();
}

std::optional<QString> SnackBarMessenger::currentMessage() const {
  if (!m_current) return std::nullopt;
  return m_current->findChild<QLabel*>("snack_bar_text")->text();
}

void SnackBarMessenger::showNext() {
  if (m_queue.isEmpty()) {
    hide();
    return;
  }
  const Entry entry = m_queue.dequeue();
  m_current = new SnackBar(entry.message, entry.backgroundColor);
  auto* layout = this->layout() ? this->layout() : new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_current);
  show();
  place();
  m_timer = m_scheduler->schedule(entry.duration, [this] {
    m_timer.reset();
    hideCurrent();
  });
}

void SnackBarMessenger::hideCurrent() {
  if (m_current) {
    m_current->hide();
    m_current->deleteLater();
    m_current = nullptr;
  }
  showNext();
}

void SnackBarMessenger::place() {
  QWidget* window = parentWidget();
  const int height =
      heightForWidth(window->width()) > 0 ? heightForWidth(window->width()) : sizeHint().height();
  setGeometry(0, window->height() - height, window->width(), height);
  raise();
}

#include "moc_snack_bar_messenger.cpp"
