/*
 * Takes the export from the download button to the share sheet: the click handler awaits the use
 * case, keeps the path of the written file and then shares it. rebuild() chooses the visible
 * content from m_exporting and m_done, so a change of either flag shows only after a call to it.
 * m_file stands for a file on disk that this screen has to remove, either when a newer export
 * replaces it or in the destructor. The download can finish after the screen is gone, so the
 * coroutine checks a guarded pointer before it touches a member again.
 */
#include "quitter/usecase/settings/account/download_personal_data_screen.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "common/fonts/material_icons.h"
#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/share/file_sharer.h"
#include "quitter/usecase/settings/account/download_personal_data_use_case.h"
#include "quitter/usecase/settings/settings_error_dialogs.h"

namespace {

const QColor kPersonalDataTipColor(0x61, 0xAF, 0xFF);
constexpr int kPersonalDataPictureHeight = 192;

// Builds a wrapped label without a parent; the layout it is added to gives it one. Labels that
// nobody looks up get an empty name.
ThemedTextLabel* personalDataText(const QString& text, const QString& name,
                                  ThemedTextLabel::StyleOf style, bool centred) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  label->setWordWrap(true);
  if (centred) label->setAlignment(Qt::AlignHCenter);
  return label;
}

// The state's picture: a large icon of the export in the theme's colour.
QWidget* personalDataPicture(const char* icon) {
  auto* box = new QWidget;
  box->setFixedHeight(kPersonalDataPictureHeight);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  // The icon is a character of the icon font, so its size comes from the font and its colour from
  // the style sheet. At 144 pixels it leaves 48 of the box's 192 pixels of height free.
  auto* label = new QLabel(MaterialIcons::glyph(QString::fromLatin1(icon)));
  QFont font(MaterialIcons::family());
  font.setPixelSize(144);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: %1").arg(kPersonalDataTipColor.name()));
  column->addWidget(label);
  return box;
}

QWidget* personalDataTip(char32_t icon, const QString& title, const QString& body) {
  auto* tip = new QWidget;
  auto* row = new QHBoxLayout(tip);
  row->setContentsMargins(32, 0, 32, 0);
  row->setSpacing(16);
  row->addWidget(new MaterialIcon(icon, 28, kPersonalDataTipColor), 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(personalDataText(
      title, {},
      [](const QWidget* w) {
        AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
        style.weight = 600;
        return style;
      },
      false));
  column->addWidget(personalDataText(
      body, {}, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; }, false));
  // The stretch gives the texts all the width beside the icon, which the wrapped labels need for
  // long translations.
  row->addLayout(column, 1);
  return tip;
}

}  // namespace

DownloadPersonalDataScreen::DownloadPersonalDataScreen(
    std::shared_ptr<DownloadPersonalDataUseCase> download, QWidget* parent)
    : QWidget(parent), m_download(std::move(download)) {
  setObjectName("download_personal_data_screen");
  auto* body = new QWidget;
  m_body = new QVBoxLayout(body);
  m_body->setContentsMargins(0, 0, 0, 0);
  auto* scaffold = new AppScaffold({.title = appTexts(this).download_your_data(), .body = body});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // Needs m_body, which is why the layout is created first.
  rebuild();
}

DownloadPersonalDataScreen::~DownloadPersonalDataScreen() {
  // Personal data do not outlive the screen that shares them.
  if (m_file) QFile::remove(*m_file);
}

void DownloadPersonalDataScreen::rebuild() {
  // Deleted later, not at once: the download button's own click handler leads here, and that
  // button is part of the content being replaced.
  if (m_content) m_content->deleteLater();
  // m_exporting takes precedence over m_done. After a failed first export both are false, so the
  // page with the download button comes back.
  m_content = m_exporting ? buildExporting() : buildState(m_done);
  m_body->addWidget(m_content);
}

QWidget* DownloadPersonalDataScreen::buildExporting() {
  auto* box = new QWidget;
  box->setObjectName("download_personal_data_exporting");
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(32, 0, 32, 0);
  // Equal stretches above and below keep the indicator and its text in the middle of the height.
  column->addStretch(1);
  column->addWidget(new CircularProgressIndicator, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  column->addWidget(personalDataText(
      appTexts(this).preparing_your_data(), {},
      [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; }, true));
  column->addStretch(1);
  return box;
}

// Both states share the picture, title and text at the top. Below them the finished state offers
// only sharing again, while the first state explains the export and offers the download.
QWidget* DownloadPersonalDataScreen::buildState(bool done) {
  const AppLocalizations& texts = appTexts(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 16, 0, 0);
  column->setSpacing(0);
  column->addWidget(personalDataPicture(done ? "file_download_done" : "folder_zip"));
  column->addSpacing(16);
  auto* texts32 = new QVBoxLayout;
  texts32->setContentsMargins(32, 0, 32, 0);
  texts32->setSpacing(8);
  texts32->addWidget(personalDataText(
      done ? texts.download_your_data_done_title() : texts.download_your_data_title(),
      "download_personal_data_title", emptyStateTitleStyle, true));
  texts32->addWidget(personalDataText(
      done ? texts.download_your_data_done_body() : texts.download_your_data_rights(), {},
      bodyMediumSecondaryTextStyle, true));
  column->addLayout(texts32);
  column->addSpacing(24);
  if (done) {
    // The button sits inside this screen and is destroyed with it, so the captured pointer is
    // valid whenever a click arrives.
    auto* again = new AppTextButton(texts.download_your_data_share_again(), [this] {
      runDetached(share(), QStringLiteral("Sharing the personal data"));
    });
    again->setObjectName("download_personal_data_share_again");
    column->addWidget(again, 0, Qt::AlignHCenter);
  } else {
    column->addWidget(personalDataTip(0xF888, texts.download_your_data_private_title(),
                                      texts.download_your_data_private_body()));
    column->addSpacing(16);
    column->addWidget(personalDataTip(0xF379, texts.download_your_data_safe_title(),
                                      texts.download_your_data_safe_body()));
    column->addSpacing(24);
    auto* download = new PrimaryButton(texts.global_download(), [this] {
      runDetached(onDownloadClick(), QStringLiteral("Exporting the personal data"));
    });
    download->setObjectName("download_personal_data_download");
    auto* buttonBox = new QHBoxLayout;
    buttonBox->setContentsMargins(32, 0, 32, 0);
    buttonBox->addWidget(download);
    column->addLayout(buttonBox);
  }
  column->addSpacing(16);
  column->addWidget(new SafeBottomBox);
  column->addStretch(1);
  return new AppScrollArea(new AppMaxWidthContainer(content));
}

// Runs one export and, on success, goes straight on to sharing. The retry in the error dialog
// starts this method again from the top.
QCoro::Task<> DownloadPersonalDataScreen::onDownloadClick() {
  QPointer<DownloadPersonalDataScreen> self(this);
  // A copy of its own keeps the use case alive during the await, even if the screen and its
  // m_download are destroyed meanwhile.
  const std::shared_ptr<DownloadPersonalDataUseCase> download = m_download;
  m_exporting = true;
  rebuild();
  // C++ does not allow co_await inside a catch block, so the exception is kept here and the dialog
  // is awaited further down.
  std::exception_ptr failure;
  std::optional<QString> file;
  try {
    file = co_await download->launch();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) {
    // The screen closed meanwhile: nobody will share the export.
    if (file) QFile::remove(*file);
    co_return;
  }
  m_exporting = false;
  if (file) {
    // File names go down to the second, so two exports within the same second may yield the same
    // path. Removing the old file then would delete the new one.
    if (m_file && *m_file != *file) QFile::remove(*m_file);
    m_file = file;
    m_done = true;
  }
  rebuild();
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      // The dialog may call this after the screen has closed; the guarded pointer is null then and
      // nothing starts.
      if (self) runDetached(self->onDownloadClick(), QStringLiteral("Exporting the personal data"));
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry);
    co_return;
  }
  co_await share();
}

QCoro::Task<> DownloadPersonalDataScreen::share() {
  // Both the first sharing and the button for sharing again come through here and offer whatever
  // file m_file names at that moment.
  if (!m_file) co_return;
  co_await FileSharer().share(*m_file, this);
}

#include "moc_download_personal_data_screen.cpp"
