#pragma once

#include <stdexcept>

#include "quitter/usecase/community/messages_being_sent.h"

// A chat post that found no connection; the chat offers to send it again.
class MessagePostException : public std::runtime_error {
 public:
  explicit MessagePostException(MessageBeingSent entry)
      : std::runtime_error("MessagePostException"), m_entry(std::move(entry)) {}
  const MessageBeingSent& entry() const { return m_entry; }

 private:
  MessageBeingSent m_entry;
};
