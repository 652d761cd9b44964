#pragma once

// Why a message is reported, in the order the report screen lists them.
enum class ReportReason {
  harassment,
  hateOrDiscrimination,
  sellingOrAdvertising,
  encouragingSmoking,
  sexualOrViolent,
  somethingElse,
};
