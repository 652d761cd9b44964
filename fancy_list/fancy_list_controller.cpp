/*
 * Forwards commands to whichever FancyList has attached itself, keeping no rows or scroll state of
 * its own. The commands reach the list through `list()`, which throws while none is attached, so
 * they need no check themselves. The link is a pair of raw pointers, one here and one in the
 * list's settings; attach and detach set just this side, and the destructor clears the other.
 */
#include "fancy_list/fancy_list_controller.h"

#include "fancy_list/fancy_list.h"

FancyListController::~FancyListController() {
  // The list may outlive its controller, so its pointer back is cleared; one that already names
  // another controller is left alone.
  if (m_list && m_list->m_settings.controller == this) m_list->m_settings.controller = nullptr;
}

void FancyListController::attach(FancyList* list) {
  detach();
  m_list = list;
}

void FancyListController::detach() { m_list = nullptr; }

FancyList& FancyListController::list() const {
  if (!m_list) throw FancyListNotAttached();
  return *m_list;
}

void FancyListController::addItemsOnTop(const QList<FancyListItem>& items) {
  list().addItemsOnTop(items);
}
void FancyListController::addItemOnTop(const FancyListItem& item) { list().addItemsOnTop({item}); }
void FancyListController::addItemsToBottom(const QList<FancyListItem>& items) {
  list().addItemsToBottom(items);
}
void FancyListController::addItemToBottom(const FancyListItem& item) {
  list().addItemsToBottom({item});
}
void FancyListController::addItemToBottomAndScroll(const FancyListItem& item) {
  list().addItemToBottomAndScroll(item);
}
void FancyListController::deleteId(const QVariant& id) {
  // Ids compare as QVariants, so a number matches an equal one of another number type.
  list().deleteWhere([&](const FancyListItem& item) { return item.id == id; });
}
void FancyListController::deleteGroupId(const QString& groupId) {
  // A row without a group holds nullopt, which equals no string, so it stays even for an empty
  // `groupId`.
  list().deleteWhere([&](const FancyListItem& item) { return item.groupId == groupId; });
}
void FancyListController::clearListAndKeepBottomItems(int count) {
  list().clearListAndKeepBottomItems(count);
}
void FancyListController::clear() { list().clear(); }
void FancyListController::scrollToBottom() { list().scrollToBottom(); }
int FancyListController::itemCount() const { return list().itemCount(); }
int FancyListController::getBottomOffset() const { return list().bottomOffset(); }
int FancyListController::getTopOffset() const { return list().topOffset(); }
void FancyListController::replaceTopItem(const FancyListItem& item) { list().replaceTopItem(item); }
void FancyListController::showLoadingView() { list().showLoadingView(); }
void FancyListController::hideLoadingView() { list().hideLoadingView(); }
void FancyListController::replaceItemWithId(const QVariant& id, const FancyListItem& item) {
  list().replaceItemWithId(id, item);
}
bool FancyListController::isEmpty() const { return list().itemCount() == 0; }
