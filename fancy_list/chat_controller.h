/*
 * Passes each call on unchanged to one inherited list command and keeps no state of its own, so
 * merging, ordering, anchoring and scrolling follow the rules of the base controller and the list
 * it drives.
 */
#pragma once

#include "fancy_list/fancy_list_controller.h"

// A FancyListController in a chat's words.
class ChatController : public FancyListController {
 public:
  void addOldMessages(const QList<FancyListItem>& items) { addItemsOnTop(items); }
  void addOldMessage(const FancyListItem& item) { addItemOnTop(item); }
  void addNewMessage(const FancyListItem& item) { addItemToBottom(item); }
  void addNewMessages(const QList<FancyListItem>& items) { addItemsToBottom(items); }
  void addNewOwnMessage(const FancyListItem& item) { addItemToBottomAndScroll(item); }
  void removeMessageWithId(const QVariant& id) { deleteId(id); }
  void removeMessageFromUser(const QString& nick) { deleteGroupId(nick); }
  void clearAndKeepLastMessages(int count) { clearListAndKeepBottomItems(count); }
};
