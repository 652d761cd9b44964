/*
 * Lays out a picture above a share button and closes the page when a mouse release reaches the
 * page itself. The picture lets the mouse through, so tapping it counts as tapping the page, while
 * the button handles its own clicks. The constructor takes whatever action the button should run;
 * sharing() supplies one that opens the share sheet.
 */
#include "quitter/share/shared_widget_preview_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "platform/detached_task.h"
#include "quitter/share/rounded_picture.h"
#include "quitter/share/widget_sharer.h"

namespace {

constexpr double kPreviewImageRadius = 8.0;

// The picture, as large as fits, round corners; it passes taps on to the page (which closes).
class PreviewScreenImage : public RoundedPicture {
 public:
  explicit PreviewScreenImage(const QString& path) : RoundedPicture(path, kPreviewImageRadius) {
    setObjectName("shared_widget_preview_image");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  bool hasHeightForWidth() const override { return true; }
  // Keeps the picture's proportions for whatever width the layout offers: a 1000 × 500 picture at
  // width 300 asks for a height of 150. A picture that failed to load asks for none, which also
  // avoids a division by zero.
  int heightForWidth(int width) const override {
    if (image().isNull() || image().width() == 0) return 0;
    return width * image().height() / image().width();
  }
  QSize sizeHint() const override { return {300, heightForWidth(300)}; }
};

}  // namespace

SharedWidgetPreviewScreen* SharedWidgetPreviewScreen::sharing(const QString& imagePath,
                                                              const QString& text) {
  // The action needs the page, but the page is constructed with the action already in hand. This
  // shared holder breaks the circle: it starts out null and is filled in once the page exists.
  // Since it is a QPointer, it turns null again when the page is deleted, and the action then does
  // nothing.
  auto self = std::make_shared<QPointer<QWidget>>();
  auto* screen = new SharedWidgetPreviewScreen(imagePath, [self, imagePath, text] {
    if (*self)
      runDetached(WidgetSharer::openShareSheet(*self, imagePath, text),
                  QStringLiteral("Sharing a previewed picture"));
  });
  *self = screen;
  return screen;
}

SharedWidgetPreviewScreen::SharedWidgetPreviewScreen(const QString& imagePath,
                                                     std::function<void()> onShare,
                                                     QWidget* parent)
    : QWidget(parent) {
  setObjectName("shared_widget_preview_screen");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Together with the stretch at the end, this centres the picture and button vertically.
  column->addStretch(1);
  auto* imageBox = new QVBoxLayout;
  imageBox->setContentsMargins(16, 16, 16, 16);
  imageBox->addWidget(new PreviewScreenImage(imagePath));
  column->addLayout(imageBox);
  auto* button = new PrimaryButton(appTexts(this).global_share(), std::move(onShare));
  button->setObjectName("global_share");
  auto* buttonBox = new QHBoxLayout;
  buttonBox->setContentsMargins(16, 0, 16, 0);
  buttonBox->addWidget(button);
  column->addLayout(buttonBox);
  column->addStretch(1);
}

// A press that is dragged off the page before the release does not close it.
void SharedWidgetPreviewScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) AppNavigator(this).pop();
}

// The colour is a constant, so the page looks the same in the light and dark themes.
void SharedWidgetPreviewScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), QColor::fromRgba(kBackground));
}

#include "moc_shared_widget_preview_screen.cpp"
