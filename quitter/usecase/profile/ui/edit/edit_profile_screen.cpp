/*
 * Loads the user's own profile, lets them edit location, bio and visibility, and saves the result.
 * The widgets are disposable: rebuild() makes a whole new page from the state kept in members and
 * drops the old one, so whatever must outlast a rebuild has to be in a member first. Loading and
 * saving are detached coroutines that switch the busy state through setBusy() and share
 * handleError(), whose retry starts them again. m_profile keeps the loaded values, against which
 * unsaved changes are measured.
 */
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/dialogs/unsaved_changes_dialog.h"
#include "common/widget/layout/app_hero.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/usecase/profile/data/private_user_profile_api_call.h"
#include "quitter/usecase/profile/data/save_private_profile_use_case.h"
#include "quitter/usecase/profile/ui/avatar/avatar_picker.h"
#include "quitter/usecase/profile/ui/edit/overall_progress_visibility_radio_button.h"
#include "quitter/usecase/profile/ui/edit/text_form_length_counter.h"
#include "quitter/widgets/avatar_circle.h"
#include "quitter/widgets/failure_dialog.h"

namespace {

AppTextStyle editProfileSmallTitle(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.titleSmall;
}

}  // namespace

EditProfileScreen::EditProfileScreen(int heroTag, QWidget* parent)
    : LocalizedWidget(parent),
      m_heroTag(heroTag),
      m_load(getIt<PrivateUserProfileApiCall>()),
      m_save(getIt<SavePrivateProfileUseCase>()) {
  setObjectName("edit_profile_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::shared_ptr<CredentialsDatabase> credentials = getIt<CredentialsDatabase>();
  if (credentials->credentials()) m_nick = credentials->credentials()->nick();
  // A nick chosen here shows at once.
  connect(credentials.get(), &CredentialsDatabase::changed, this, [this] {
    const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
    const std::optional<QString> nick = account ? account->nick() : std::nullopt;
    // The signal may come for other changes of the account; a rebuild replaces the text fields, so
    // it is skipped when the nick is the same.
    if (nick == m_nick) return;
    m_nick = nick;
    rebuild();
  });
  // From the event loop: a failure's dialog needs the screen in its place.
  QMetaObject::invokeMethod(
      this, [this] { runDetached(loadProfile(), "edit profile load"); }, Qt::QueuedConnection);
}

// Nothing counts as unsaved before a profile is loaded. Text in a live field wins over the kept
// copy, and a missing location or bio equals an empty one, so merely opening such a profile is no
// change.
bool EditProfileScreen::hasUnsavedChanges() const {
  if (!m_profile) return false;
  const QString location = m_locationField ? m_locationField->text() : m_location;
  const QString bio = m_bioField ? m_bioField->text() : m_bio;
  return bio != m_profile->bio.value_or(QString()) ||
         location != m_profile->location.value_or(QString()) ||
         m_visibility != m_profile->visibility;
}

void EditProfileScreen::handleSystemBack() { handleBackPress(); }

// The system's back and the scaffold's back button both end here, so neither skips the question
// about unsaved changes.
void EditProfileScreen::handleBackPress() {
  if (!hasUnsavedChanges()) {
    AppNavigator(this).pop();
    return;
  }
  runDetached(UnsavedChangesDialog(this).show(), "unsaved profile");
}

void EditProfileScreen::setBusy(bool busy) {
  // What is typed survives the form going under the progress indicator.
  if (m_locationField) m_location = m_locationField->text();
  if (m_bioField) m_bio = m_bioField->text();
  m_busy = busy;
  // Has to follow the copying above, because it clears both field pointers.
  rebuild();
}

QCoro::Task<> EditProfileScreen::loadProfile() {
  // The screen may be closed during a wait, so this pointer is tested after it and before a member
  // is touched.
  const QPointer<EditProfileScreen> self(this);
  setBusy(true);
  // A local share keeps the call object alive through the wait even if the screen, and m_load with
  // it, is gone.
  const std::shared_ptr<PrivateUserProfileApiCall> load = m_load;
  std::exception_ptr failure;
  try {
    PrivateUserProfile profile = co_await load->fetchPrivateProfile();
    if (!self) co_return;
    // A busy page has no form and so no fields, which means the setBusy(false) below does not
    // overwrite these values with older text.
    m_location = profile.location.value_or(QString());
    m_bio = profile.bio.value_or(QString());
    m_visibility = profile.visibility;
    // Set before setBusy(false), since rebuild() shows the form only when there is a profile.
    m_profile = std::move(profile);
    setBusy(false);
  } catch (...) {
    // A catch block may not contain co_await, so the failure is kept and its dialog awaited after
    // the block.
    failure = std::current_exception();
  }
  if (failure && self) {
    // Named: a capturing lambda built inside the awaited call is destroyed twice by g++ 12.
    const std::function<void()> retry = [self] {
      if (self) runDetached(self->loadProfile(), "edit profile load");
    };
    co_await handleError(failure, retry);
  }
}

QCoro::Task<> EditProfileScreen::uploadEditedProfile() {
  const QPointer<EditProfileScreen> self(this);
  setBusy(true);
  const std::shared_ptr<SavePrivateProfileUseCase> save = m_save;
  std::exception_ptr failure;
  try {
    // setBusy(true) has just copied the typed text into these members, so they hold what the
    // fields showed when the save began.
    co_await save->launch(m_location, m_bio, m_visibility);
    if (self) onSuccess();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) {
    // Reads the members again when it runs, so a retry sends the values as they are by then, not
    // those of the failed attempt.
    const std::function<void()> retry = [self] {
      if (self) runDetached(self->uploadEditedProfile(), "edit profile save");
    };
    co_await handleError(failure, retry);
  }
}

void EditProfileScreen::onSuccess() {
  AppSnackBar(this).show(appTexts(this).user_profile_saved());
  // Pops directly, not through handleBackPress(): m_profile still holds the values from before the
  // save, so the saved edits would count as unsaved.
  AppNavigator(this).pop();
}

QCoro::Task<> EditProfileScreen::handleError(std::exception_ptr failure,
                                             std::function<void()> retry) {
  // Brings the form back with the typed text behind the dialog. After a failed first load there is
  // no profile yet, so the page has only the avatar and the nick.
  setBusy(false);
  // Lives in the coroutine's frame, and so until show() has finished.
  const FailureDialog dialog(this, failure, std::move(retry));
  co_await dialog.show();
}

void EditProfileScreen::onAvatarPressed() {
  // The callbacks hold a guarded pointer instead of `this`, so one that runs after the screen is
  // gone does nothing.
  const QPointer<EditProfileScreen> self(this);
  AvatarPicker picker(
      this,
      [self] {
        if (self) self->setBusy(true);
      },
      [self] {
        if (self) self->setBusy(false);
      });
  picker.show();
}

// Switches the existing rows instead of rebuilding, so the text fields keep their focus and
// cursor.
void EditProfileScreen::selectVisibility(ProfileVisibility visibility) {
  m_visibility = visibility;
  for (OverallProgressVisibilityRadioButton* row : std::as_const(m_visibilityRows)) {
    row->setSelected(row->value() == visibility);
  }
}

// The form's labels take their texts when they are built, so a change of language needs a new
// page.
void EditProfileScreen::retranslate(const AppLocalizations&) { rebuild(); }

// Returns a form without a parent, which the caller's layout adopts, and sets the field pointers
// and rows that the rest of the class uses until the next rebuild().
QWidget* EditProfileScreen::buildForm(const AppLocalizations& texts) {
  auto* form = new QWidget;
  form->setObjectName("edit_profile_form");
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  AppTextFormField::Options location;
  location.text = m_location;
  location.labelText = texts.user_profile_location();
  location.maxLength = kLocationLimit;
  location.buildCounter = [](int length, std::optional<int> limit, bool) {
    return TextFormLengthCounter::text(length, limit.value_or(kLocationLimit));
  };
  // Keeps the member current while typing: a rebuild for a new nick or language does not pass
  // through setBusy() and would otherwise bring back older text.
  location.onChanged = [this](const QString& text) { m_location = text; };
  m_locationField = new AppTextFormField(location);
  m_locationField->setObjectName("edit_profile_location");
  auto* fields = new QVBoxLayout;
  fields->setContentsMargins(16, 0, 16, 0);
  fields->setSpacing(16);
  fields->addWidget(m_locationField);
  AppTextFormField::Options bio;
  bio.text = m_bio;
  bio.labelText = texts.user_profile_bio();
  bio.maxLength = kBioLimit;
  bio.minLines = 3;
  bio.maxLines = std::nullopt;
  bio.buildCounter = [](int length, std::optional<int> limit, bool) {
    return TextFormLengthCounter::text(length, limit.value_or(kBioLimit));
  };
  bio.onChanged = [this](const QString& text) { m_bio = text; };
  m_bioField = new AppTextFormField(bio);
  m_bioField->setObjectName("edit_profile_bio");
  fields->addWidget(m_bioField);
  column->addLayout(fields);
  column->addSpacing(16);
  auto* question = new QVBoxLayout;
  question->setContentsMargins(16, 0, 16, 0);
  question->setSpacing(4);
  auto* title = new ThemedTextLabel(texts.user_profile_visibility_question_title(), editProfileSmallTitle);
  auto* body = new ThemedTextLabel(texts.user_profile_visibility_question_body(),
                                   bodyMediumSecondaryTextStyle);
  title->setWordWrap(true);
  body->setWordWrap(true);
  question->addWidget(title);
  question->addWidget(body);
  column->addLayout(question);
  column->addSpacing(8);
  m_visibilityRows.clear();
  for (ProfileVisibility option :
       {ProfileVisibility::private_, ProfileVisibility::buddies, ProfileVisibility::public_}) {
    auto* row = new OverallProgressVisibilityRadioButton(
        option, option == m_visibility, texts,
        [this](ProfileVisibility chosen) { selectVisibility(chosen); });
    m_visibilityRows << row;
    column->addWidget(row);
  }
  auto* save = new PrimaryButton(texts.save(), [this] {
    runDetached(uploadEditedProfile(), "edit profile save");
  });
  save->setObjectName("edit_profile_save");
  auto* saveBox = new QVBoxLayout;
  saveBox->setContentsMargins(16, 16, 16, 16);
  saveBox->addWidget(save);
  column->addLayout(saveBox);
  return form;
}

void EditProfileScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  // The old fields exist until their page is deleted. Without this reset, a busy page would leave
  // the pointers on them, and setBusy() would copy stale text or read a deleted widget.
  m_locationField = nullptr;
  m_bioField = nullptr;
  m_visibilityRows.clear();
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 8, 0, 0);
  layout->setSpacing(0);
  auto* avatar = new AvatarCircle(50);
  avatar->setObjectName("edit_profile_avatar");
  avatar->setNetworkPicture(
      AvatarUrlGenerator().fullSizeUrl(getIt<UserAvatarDatabase>()->onlineAvatarUrl()));
  auto* avatarButton = new AppTextButton(QString(), [this] { onAvatarPressed(); });
  avatarButton->setObjectName("edit_profile_avatar_button");
  // Matches the avatar's radius of 50, and the corner radius of 50 makes the button a circle too.
  avatarButton->setFixedSize(100, 100);
  avatarButton->setCornerRadius(50);
  auto* avatarLayout = new QVBoxLayout(avatarButton);
  avatarLayout->setContentsMargins(0, 0, 0, 0);
  avatarLayout->addWidget(new AppHero(QString::number(m_heroTag), avatar));
  layout->addWidget(avatarButton, 0, Qt::AlignHCenter);
  layout->addSpacing(8);
  if (m_nick) {
    auto* nick = new ThemedTextLabel(*m_nick, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.titleMedium;
    });
    nick->setObjectName("edit_profile_nick");
    // A nick is shown as it is written, with no markup in it interpreted.
    nick->setTextFormat(Qt::PlainText);
    nick->setAlignment(Qt::AlignCenter);
    nick->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(nick);
  } else {
    const QPointer<EditProfileScreen> self(this);
    auto* choose = new AppTextButton(texts.social_login_needs_nick(), [self] {
      if (self) {
        // The callback can stay empty, since the connection made in the constructor rebuilds the
        // page once the nick changes.
        runDetached(getIt<CommunityScreens>()->openChooseNickScreen(self, std::function<void()>()),
                    "choose nick");
      }
    });
    choose->setObjectName("edit_profile_choose_nick");
    layout->addWidget(choose, 0, Qt::AlignHCenter);
  }
  // While busy the form is left out altogether, so nothing can be edited or saved a second time
  // during a load or save.
  if (m_profile && !m_busy) {
    layout->addSpacing(16);
    layout->addWidget(buildForm(texts));
  }
  layout->addWidget(new SafeBottomBox);
  layout->addStretch(1);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(column));
  auto* body = new QWidget;
  auto* stacked = new QGridLayout(body);
  stacked->setContentsMargins(0, 0, 0, 0);
  stacked->addWidget(scroll, 0, 0);
  if (m_busy) {
    auto* indicator = new CircularProgressIndicator;
    indicator->setObjectName("edit_profile_progress");
    // Shares the grid cell of the scroll area and is added after it, so it lies on top.
    stacked->addWidget(indicator, 0, 0, Qt::AlignCenter);
  }
  QWidget* page = new AppScaffold({.title = texts.preferences_edit_profile(),
                                   .onBackPressed = [this] { handleBackPress(); },
                                   .body = body});
  // Written with `this->` because the local `layout` is the inner column's, not the screen's.
  this->layout()->addWidget(page);
  // The rebuild may have been started by a button on the old page, so that page is deleted later
  // from the event loop. Hidden, it takes no room in the layout until then.
  if (m_page) {
    m_page->hide();
    m_page->deleteLater();
  }
  m_page = page;
}

#include "moc_edit_profile_screen.cpp"
