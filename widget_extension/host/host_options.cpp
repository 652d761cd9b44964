/*
 * Turns the widget host's command line into a HostOptions, or into nothing plus a message for the
 * caller to print. Parsing stops at the first argument that cannot be used, so one reason comes
 * back at a time. A system version is checked here for its form only: its allowed range depends on
 * the platform, known once the plug-in is loaded, so main compares it with lowestSystem and
 * newestSystem later. Kinds are likewise taken as written, while family names are checked.
 */
#include "widget_extension/host/host_options.h"

#include <QCommandLineParser>

std::optional<HostOptions> HostOptions::parse(const QStringList& arguments,
                                              const QString& defaultPlugin, QString* error) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Keeps the timelines of the placed widgets of an extension and renders each one's current "
      "entry to a PNG (with its texts as JSON) under $VELMORA_HOME/widgets.");
  parser.addHelpOption();
  const QCommandLineOption extension("extension", "The extension plug-in to load.", "path",
                                  defaultPlugin);
  const QCommandLineOption widget(
      "widget",
      "A placed widget, as kind:family (e.g. \"cigsAvoided:systemSmall\"); repeatable. "
      "Without one, every kind in every family it offers.",
      "kind:family");
  const QCommandLineOption system("system-version",
                                  "The system the widgets run on: 15.5 to 18 on the phone, 10 to "
                                  "11 on the watch (default: the newest).",
                                  "version");
  const QCommandLineOption accented("accented", "A tinted (accented) home screen or watch face.");
  const QCommandLineOption scale("scale", "Pixels per point, 1 to 4.", "scale", "3");
  const QCommandLineOption once("once", "Render every placed widget once, then exit.");
  parser.addOptions({extension, widget, system, accented, scale, once});
  // Unlike process, parse returns on an error instead of printing it and ending the program.
  if (!parser.parse(arguments)) {
    *error = parser.errorText();
    return std::nullopt;
  }
  if (parser.isSet("help")) {
    *error = parser.helpText();
    return std::nullopt;
  }
  HostOptions options;
  options.pluginPath = parser.value(extension);
  options.accented = parser.isSet(accented);
  options.once = parser.isSet(once);
  bool numeric = false;
  options.displayScale = parser.value(scale).toDouble(&numeric);
  // The test asks for being inside the range and negates it, because "nan" can convert to a number
  // and would slip past a check for being below 1 or above 4.
  if (!numeric ||
      !(options.displayScale >= kLowestScale && options.displayScale <= kHighestScale)) {
    *error =
        QStringLiteral("--scale takes a number from 1 to 4, not \"%1\"").arg(parser.value(scale));
    return std::nullopt;
  }
  if (parser.isSet(system)) {
    options.systemVersion = SystemVersion::parse(parser.value(system));
    if (!options.systemVersion) {
      *error = QStringLiteral("--system-version takes a version such as 17 or 15.5, not \"%1\"")
                   .arg(parser.value(system));
      return std::nullopt;
    }
  }
  for (const QString& value : parser.values(widget)) {
    // The last colon splits the value, so a kind may hold colons itself: "a:b:systemSmall" gives
    // the kind "a:b". Without a colon the index is -1 and the whole value is looked up as a
    // family; an index of 0 means an empty kind. Both are refused below.
    const qsizetype colon = value.lastIndexOf(':');
    const auto family = WidgetFamilies::fromName(value.mid(colon + 1));
    if (colon <= 0 || !family) {
      QStringList families;
      for (WidgetFamily known : WidgetFamilies::all()) families.append(WidgetFamilies::name(known));
      *error = QStringLiteral("--widget takes kind:family, the family one of %1; not \"%2\"")
                   .arg(families.join(", "), value);
      return std::nullopt;
    }
    options.placements.append(WidgetPlacement{value.left(colon), *family});
  }
  return options;
}

SystemVersion HostOptions::lowestSystem(WidgetPlatform platform) {
  return platform == WidgetPlatform::phone ? SystemVersion{15, 5} : SystemVersion{10, 0};
}

SystemVersion HostOptions::newestSystem(WidgetPlatform platform) {
  return platform == WidgetPlatform::phone ? SystemVersion{18, 0} : SystemVersion{11, 0};
}
