#pragma once

// Whether the ad service has started in this process; no ad is asked for before.
class AdsAvailabilityRepository {
 public:
  bool isAvailable() const { return m_available; }
  void setAvailable() { m_available = true; }

 private:
  bool m_available = false;
};
