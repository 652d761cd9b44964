/*
 * Builds a page of buttons, in three titled groups, that each open one of the app's bottom sheets.
 * Most buttons carry a named action for debugActionButton(), while the ban and language sheets are
 * opened by calling CommunityScreens directly. The constructor first gets a scrolling body with
 * its column, then fills the column, then puts the body on the page.
 */
#include "quitter/usecase/debug/debug_bottom_sheets_screen.h"

#include <QVBoxLayout>

#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/debug/debug_page.h"

using namespace DeveloperActionNames;

DebugBottomSheetsScreen::DebugBottomSheetsScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  QWidget* body = debugScrollingColumn(column);
  // debugScrollingColumn() has set the column through its reference parameter by now; before that
  // call it is null, so the sections can't be added any earlier.
  addSections(column);
  placeDebugPage(this, "Bottom sheets", body);
}

void DebugBottomSheetsScreen::addSections(QVBoxLayout* column) {
  column->addWidget(debugSectionTitle("Menu / list sheets"));
  column->addWidget(debugActionButton("Option picker (title + list)", kOptionsBottomSheet, this));
  column->addWidget(debugActionButton("Health sources", kHealthSourcesBottomSheet, this));
  column->addWidget(
      debugActionButton("Course · mark as read", kCoursePillOptionsBottomSheet, this));
  // What a moderator's choice then sends is the back end's to allow: it refuses others.
  column->addWidget(debugButton("Ban options (admin)", [this] {
    // The service is looked up at the press, not while the page is built. The sheet gets a fixed
    // sample nick, so no real member has to be chosen first.
    getIt<CommunityScreens>()->showBanOptionsBottomSheet(this, kBanSampleNick);
  }));
  column->addWidget(debugActionButton("Avatar picker", kAvatarPicker, this));
  column->addWidget(debugButton("Select language", [this] {
    getIt<CommunityScreens>()->showSelectLanguageBottomSheet(this);
  }));

  column->addWidget(debugSectionTitle("Content dialogs"));
  column->addWidget(debugActionButton("Rate app", kRateAppBottomSheet, this));
  column->addWidget(debugActionButton("Dictionary hint", kDictionaryHintBottomSheet, this));

  column->addWidget(debugSectionTitle("Dictionary status"));
  column->addWidget(
      debugActionButton("Looking for word (loading)", kDictionaryLoadingBottomSheet, this));
  column->addWidget(debugActionButton("Error", kDictionaryErrorBottomSheet, this));
  column->addWidget(
      debugActionButton("No definition found", kDictionaryNoDefinitionBottomSheet, this));
  column->addWidget(
      debugActionButton("Definition (rich, draggable)", kDictionaryDefinitionBottomSheet, this));
}

#include "moc_debug_bottom_sheets_screen.cpp"
