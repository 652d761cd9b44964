#pragma once

#include <QWidget>

#include "quitter/usecase/cravings/quitlines/quitline_service.h"

// The cards of one country's quitline services: phone lines, the call-back form, the SMS service
// and the web pages, in that order.
class CountryServiceView : public QWidget {
  Q_OBJECT
 public:
  explicit CountryServiceView(const Quitlines::Service& service, QWidget* parent = nullptr);

  // A page's card title: its own title, else the host of its address.
  static QString websiteName(const Quitlines::Website& website);
};
