#include "quitter/usecase/credentials/ui/social_login_button.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/generated/app_localizations.h"
#include "common/widget/app_svg.h"

namespace {
constexpr int kSocialButtonIconBox = 32;
}  // namespace

SocialLoginButton::SocialLoginButton(SocialSignIn::Provider provider, QWidget* parent)
    : LocalizedWidget(parent), m_provider(provider) {
  setObjectName("social_login_button_" + nameOf(provider));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setMinimumHeight(56);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 0, 16, 0);
  row->setSpacing(8);
  AppSvg::Options icon;
  icon.height = 18;
  icon.colorFilter = SvgColorFilter{Qt::white};
  auto* picture =
      AppSvg::asset("packages/common/assets/social/" + nameOf(provider) + ".svg", icon, this);
  picture->setObjectName("social_login_button_icon");
  picture->setFixedWidth(kSocialButtonIconBox);
  row->addWidget(picture);
  m_label = new QLabel(this);
  m_label->setObjectName("social_login_button_label");
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setContentsMargins(0, 4, 0, 4);
  m_label->setWordWrap(true);
  QFont font = m_label->font();
  font.setPixelSize(18);
  font.setWeight(QFont::DemiBold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.69);
  m_label->setFont(font);
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  m_label->setPalette(palette);
  row->addWidget(m_label, 1);
  row->addSpacing(kSocialButtonIconBox);
  m_shadow = new QGraphicsDropShadowEffect(this);
  m_shadow->setOffset(0, 2);
  m_shadow->setColor(QColor(0, 0, 0, 90));
  setGraphicsEffect(m_shadow);
  updateElevation();
}

QColor SocialLoginButton::colorOf(SocialSignIn::Provider provider) {
  switch (provider) {
    case SocialSignIn::Provider::apple:
      return QColor(0x2A, 0x2A, 0x2A);
    case SocialSignIn::Provider::google:
      return QColor(0xD3, 0x48, 0x36);
    case SocialSignIn::Provider::facebook:
      return QColor(0x42, 0x67, 0xB2);
  }
  return {};
}

QString SocialLoginButton::nameOf(SocialSignIn::Provider provider) {
  switch (provider) {
    case SocialSignIn::Provider::apple:
      return QStringLiteral("apple");
    case SocialSignIn::Provider::google:
      return QStringLiteral("google");
    case SocialSignIn::Provider::facebook:
      return QStringLiteral("facebook");
  }
  return {};
}

void SocialLoginButton::setOnPressed(std::function<void()> onPressed) {
  m_onPressed = std::move(onPressed);
  setCursor(m_onPressed ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SocialLoginButton::mousePressEvent(QMouseEvent* event) {
  // Taken, so that the release comes here and not to the page below.
  if (m_onPressed && event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  LocalizedWidget::mousePressEvent(event);
}

void SocialLoginButton::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the button before release is no click.
  if (m_onPressed && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    m_onPressed();
    return;
  }
  LocalizedWidget::mouseReleaseEvent(event);
}

void SocialLoginButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (m_onPressed && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    m_onPressed();
    return;
  }
  LocalizedWidget::keyPressEvent(event);
}

void SocialLoginButton::retranslate(const AppLocalizations& texts) {
  switch (m_provider) {
    case SocialSignIn::Provider::apple:
      m_label->setText(texts.login_with_appleid());
      break;
    case SocialSignIn::Provider::google:
      m_label->setText(texts.login_with_google());
      break;
    case SocialSignIn::Provider::facebook:
      m_label->setText(texts.login_with_facebook());
      break;
  }
}

void SocialLoginButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colorOf(m_provider));
  painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

bool SocialLoginButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter: m_hovered = true; break;
    case QEvent::Leave: m_hovered = false; break;
    case QEvent::MouseButtonPress: m_pressed = true; break;
    case QEvent::MouseButtonRelease: m_pressed = false; break;
    default: break;
  }
  const bool handled = LocalizedWidget::event(event);
  updateElevation();
  return handled;
}

void SocialLoginButton::updateElevation() {
  // Events reach the widget while it is being built.
  if (!m_shadow) return;
  const bool raised = m_hovered || m_pressed || hasFocus();
  m_shadow->setBlurRadius(raised ? 8 : 0);
  m_shadow->setEnabled(raised);
}

#include "moc_social_login_button.cpp"
