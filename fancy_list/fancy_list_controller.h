#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

#include "fancy_list/fancy_list_item.h"

class FancyList;

// The commands of a FancyList, usable once a list has attached itself; before that, and after
// the list detached (disposed or given another controller), every command throws
// FancyListNotAttached.
class FancyListController {
 public:
  virtual ~FancyListController();

  // Items become the oldest (above all others).
  void addItemsOnTop(const QList<FancyListItem>& items);
  void addItemOnTop(const FancyListItem& item);
  // Items become the newest (below all others).
  void addItemsToBottom(const QList<FancyListItem>& items);
  void addItemToBottom(const FancyListItem& item);
  // And brings the bottom into view.
  void addItemToBottomAndScroll(const FancyListItem& item);
  void deleteId(const QVariant& id);
  void deleteGroupId(const QString& groupId);
  // Keeps only the newest `count`; std::invalid_argument ("count") for a negative one.
  void clearListAndKeepBottomItems(int count);
  void clear();
  void scrollToBottom();
  int itemCount() const;
  int getBottomOffset() const;
  int getTopOffset() const;
  void replaceTopItem(const FancyListItem& item);
  void showLoadingView();
  void hideLoadingView();
  // Replaces the item with `id`, or the one already carrying the new item's id.
  void replaceItemWithId(const QVariant& id, const FancyListItem& item);
  bool isEmpty() const;

  bool isAttached() const { return m_list != nullptr; }

 private:
  friend class FancyList;
  void attach(FancyList* list);
  void detach();
  FancyList& list() const;

  FancyList* m_list = nullptr;
};

class FancyListNotAttached : public std::logic_error {
 public:
  FancyListNotAttached() : std::logic_error("FancyListController is not attached to a FancyList.") {}
};
