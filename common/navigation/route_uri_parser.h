#pragma once

#include <QString>
#include <optional>

// Reads the query parameters of a route address ("/profile?nick=ana").
class RouteUriParser {
 public:
  // The decoded value of `key` ("+" stands for a space); the last one when the key repeats.
  std::optional<QString> parse(const QString& uri, const QString& key) const;
  std::optional<QString> parseId(const QString& uri) const { return parse(uri, "id"); }
  std::optional<QString> parseNick(const QString& uri) const { return parse(uri, "nick"); }
  std::optional<QString> parseExtra(const QString& uri) const { return parse(uri, "extra"); }
};
