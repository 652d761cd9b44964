/*
 * Lays out the page where a member picks a nick: a picture, an intro, the nick form, a warning and
 * the save button in one scrollable column of limited width. Checking and saving the nick stay in
 * ChooseNickForm. A tap on the button starts the form's save(), and the form's busyChanged signal
 * comes back to drive the button's loading look.
 */
#include "quitter/usecase/community/ui/choose_nick_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/community/community_assets.h"
#include "quitter/usecase/community/ui/choose_nick_form.h"

ChooseNickScreen::ChooseNickScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("choose_nick_screen");
  initCommunityAssets();
  const AppLocalizations& texts = appTexts(this);
  const AppThemeData& theme = AppThemeData::of(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(24, 16, 24, 16);
  column->setSpacing(0);
  AppSvg::Options picture;
  picture.height = 200;
  auto* illustration = AppSvg::asset("packages/common/assets/profile/write_username.svg", picture);
  illustration->setObjectName("choose_nick_illustration");
  illustration->setFixedHeight(200);
  column->addWidget(illustration);
  column->addSpacing(24);
  // Makes one wrapped text block. Plain text format shows any markup in a translation as it is
  // written. The lambda captures the constructor's locals by reference, so it must not outlive the
  // constructor.
  const auto paragraph = [&](const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    theme.textTheme.bodyMedium.applyTo(*label);
    return label;
  };
  column->addWidget(paragraph(texts.choose_nick_intro(), "choose_nick_intro"));
  column->addSpacing(16);
  // The field starts empty, since a member who lands here has no nick yet.
  m_form = new ChooseNickForm(QString());
  column->addWidget(m_form);
  column->addSpacing(16);
  column->addWidget(paragraph(texts.choose_nick_cannot_be_changed(), "choose_nick_cannot_be_changed"));
  column->addSpacing(32);
  m_save = new PrimaryButton(texts.save(), [this] { runDetached(m_form->save(), "Saving the nick"); });
  m_save->setObjectName("choose_nick_save");
  // The loading look follows the form's own state and not the tap, so it ends when the form
  // reports that it is no longer busy.
  connect(m_form, &ChooseNickForm::busyChanged, this,
          [this](bool busy) { m_save->setLoading(busy, AppButton::LoadingLook::overLabel); });
  column->addWidget(m_save);
  column->addSpacing(16);
  // Takes up the spare height on a tall window, so the blocks above keep their set spacing.
  column->addStretch(1);

  AppScaffold::Options options;
  options.title = texts.social_login_needs_nick();
  options.body = new AppScrollArea(new AppMaxWidthContainer(content));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

#include "moc_choose_nick_screen.cpp"
