/*
 * Shows the terms and a create button, and signs a new account up with the credentials the screen
 * was opened with. The create button and the retry button both start signUp(), which shows the
 * content page, marks the screen busy and awaits launchFor(). On success the screen closes with
 * the new quitter data; on failure the stack switches to the error page. `m_busy` lets only one
 * sign-up run at a time, and the coroutine checks that the screen still exists before it touches
 * any widget again.
 */
#include "quitter/usecase/credentials/ui/social_sign_up_screen.h"

#include <QGridLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_error_message_mapper.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/api/credentials_log.h"
#include "quitter/usecase/credentials/sign_up_with_apple_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_facebook_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_google_use_case.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/legal/accept_tos_widget.h"

namespace {
// How much of the page colour covers the content while it is dimmed.
constexpr double kSocialSignUpVeilOpacity = 0.6;
}  // namespace

SocialSignUpScreen::SocialSignUpScreen(SocialCredentials credentials, QWidget* parent)
    : QWidget(parent), m_credentials(std::move(credentials)) {
  setObjectName("social_sign_up_screen");
  const AppLocalizations& texts = appTexts(this);

  m_content = new QWidget;
  m_content->setObjectName("social_sign_up_content");
  auto* content = new QVBoxLayout(m_content);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  content->addWidget(new AcceptTosWidget(AcceptTosWidgetFor::createUser));
  content->addSpacing(16);
  // runDetached() takes the task because a button callback cannot await it; the text describes a
  // failure that escapes signUp().
  auto* createButton = new AppElevatedButton(texts.create_user_button(), [this] {
    runDetached(signUp(), QStringLiteral("The social sign-up failed"));
  });
  createButton->setObjectName("sign_up_button");
  content->addWidget(createButton);

  // The error page starts with an empty text, which signUp() fills in just before it shows the
  // page.
  auto* errorPage = new QWidget;
  errorPage->setObjectName("social_sign_up_error");
  auto* errorColumn = new QVBoxLayout(errorPage);
  errorColumn->setContentsMargins(0, 0, 0, 0);
  errorColumn->setSpacing(0);
  m_error = new ThemedTextLabel(QString(), [](const QWidget* widget) {
    return AppThemeData::of(widget).textTheme.bodyLarge;
  });
  m_error->setObjectName("social_sign_up_error_text");
  m_error->setWordWrap(true);
  m_error->setAlignment(Qt::AlignHCenter);
  errorColumn->addWidget(m_error);
  errorColumn->addSpacing(16);
  auto* retry = new AppElevatedButton(texts.global_retry(), [this] {
    runDetached(signUp(), QStringLiteral("The social sign-up failed"));
  });
  retry->setObjectName("global_retry");
  errorColumn->addWidget(retry);

  // A veil over the content dims it while the sign-up runs. A graphics effect would do it too,
  // but a grabbed screen then draws the content out of place.
  auto* contentPage = new QWidget;
  auto* contentCell = new QGridLayout(contentPage);
  contentCell->setContentsMargins(0, 0, 0, 0);
  // Content and veil share grid cell (0, 0), so they always have the same size. The veil is added
  // second and therefore lies on top.
  contentCell->addWidget(m_content, 0, 0);
  m_veil = new QWidget;
  m_veil->setObjectName("social_sign_up_veil");
  m_veil->setAutoFillBackground(true);
  m_veil->setVisible(false);
  contentCell->addWidget(m_veil, 0, 0);

  m_pages = new QStackedWidget;
  // The order fixes the indexes that signUp() uses: 0 is the content, 1 is the error.
  m_pages->addWidget(contentPage);
  m_pages->addWidget(errorPage);

  auto* scaffold =
      new AccountScreenScaffold({.title = texts.create_your_user(),
                                 .picture = "packages/common/assets/credentials/signin.svg",
                                 .pictureHeight = 200});
  QVBoxLayout* layout = scaffold->column();
  layout->addWidget(m_pages);
  layout->addSpacing(16);
  m_progress = new CircularProgressIndicator;
  m_progress->setObjectName("sign_up_progress");
  m_progress->setFixedSize(40, 40);
  // The indicator keeps its place while hidden, so the page does not jump.
  QSizePolicy keepPlace = m_progress->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  m_progress->setSizePolicy(keepPlace);
  m_progress->setVisible(false);
  layout->addWidget(m_progress, 0, Qt::AlignHCenter);
  layout->addSpacing(32);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

// The one place that changes the busy state, so that the flag, the progress indicator, the
// disabled content and the veil always agree.
void SocialSignUpScreen::setBusy(bool busy) {
  m_busy = busy;
  m_progress->setVisible(busy);
  // The veil only dims. Disabling the content is what also keeps the keyboard from pressing the
  // button or changing the terms.
  m_content->setEnabled(!busy);
  if (busy) {
    QPalette veil = m_veil->palette();
    // The colour is read at each start, so the veil follows the palette in force at that moment.
    // With an alpha of 0.6 the page colour makes up 60 percent of what is seen and the content 40.
    QColor dim = palette().color(QPalette::Window);
    dim.setAlphaF(kSocialSignUpVeilOpacity);
    veil.setColor(QPalette::Window, dim);
    m_veil->setPalette(veil);
  }
  m_veil->setVisible(busy);
}

// Picks the use case by the type held in the variant. The reference has to stay valid until the
// task completes; signUp() ensures that with a copy in its own frame. No member of the screen is
// used, so the task can finish after the screen is gone.
QCoro::Task<LoginUseCaseResult> SocialSignUpScreen::launchFor(
    const SocialCredentials& credentials) {
  if (const auto* google = std::get_if<GoogleCredentials>(&credentials)) {
    co_return co_await getIt<SignUpWithGoogleUseCase>()->launch(google->idToken);
  }
  if (const auto* apple = std::get_if<AppleCredentials>(&credentials)) {
    co_return co_await getIt<SignUpWithAppleUseCase>()->launch(apple->jwt, apple->givenName,
                                                               apple->familyName);
  }
  // Facebook is what remains after the two checks. With any other alternative std::get would throw
  // std::bad_variant_access.
  const auto& facebook = std::get<FacebookCredentials>(credentials);
  co_return co_await getIt<SignUpWithFacebookUseCase>()->launch(facebook.token);
}

QCoro::Task<> SocialSignUpScreen::signUp() {
  QPointer<SocialSignUpScreen> self(this);
  // A second press during a running sign-up ends here, before it can change the page or send the
  // credentials twice.
  if (m_busy) co_return;
  // A retry comes from the error page, so the content has to be brought back before it is dimmed.
  m_pages->setCurrentIndex(0);
  setBusy(true);
  // Stays empty when launchFor() throws, which is how the code after the try block tells failure
  // from success.
  std::optional<LoginUseCaseResult> result;
  QString errorBody;
  // The credentials are copied: the screen may go while the sign-up runs.
  const SocialCredentials credentials = m_credentials;
  try {
    result = co_await launchFor(credentials);
  } catch (const std::exception& failure) {
    qCDebug(lcCredentials).nospace().noquote() << "SignUpError: " << failure.what();
    // The message is looked up through the widget, so it is skipped when the screen is gone; the
    // log line is written in either case.
    if (self) errorBody = ApiErrorMessageMapper::of(self).getBodyForException(failure);
  } catch (...) {
    qCDebug(lcCredentials).nospace().noquote() << "SignUpError: unknown";
    if (self) errorBody = appTexts(self).error_unknown();
  }
  // From here on members are used, and the screen may have been destroyed during the await.
  // Nothing may touch `this` before this check.
  if (!self) co_return;
  setBusy(false);
  if (result) {
    AppNavigator(this).popDone(QVariant::fromValue(result->quitter));
    // Returns at once, so a screen that has just been closed does not go on to the error page.
    co_return;
  }
  m_error->setText(errorBody);
  m_pages->setCurrentIndex(1);
}

#include "moc_social_sign_up_screen.cpp"
