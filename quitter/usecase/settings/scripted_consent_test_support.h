/*
 * Holds the question of form availability open until the test answers it, so that code can be
 * observed while it waits; showing a form only adds to a count.
 */
#pragma once

#include <QCoro/QCoroFuture>
#include <QPromise>

#include "quitter/usecase/ads/api/ads_consent_manager.h"

// Answers whether a form is available once the test says so; counts the forms shown.
class ScriptedConsent : public AdsConsentManager {
 public:
  ScriptedConsent() { m_answer.start(); }

  QCoro::Task<> showConsentFormIfRequired(QWidget*) override { co_return; }
  QCoro::Task<bool> isConsentFormAvailable() override {
    ++questions;
    co_return co_await m_answer.future();
  }
  QCoro::Task<> showConsentForm(QWidget*) override {
    ++formsShown;
    co_return;
  }

  ConsentStatus getConsentStatus() const override { return ConsentStatus::unknown; }

  // To be called once: finishing the promise resumes the waiting questions, and later ones get the
  // same result.
  void answer(bool available) {
    m_answer.addResult(available);
    m_answer.finish();
  }

  int questions = 0;
  int formsShown = 0;

 private:
  QPromise<bool> m_answer;
};
