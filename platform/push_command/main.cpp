#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "platform/app_paths.h"
#include "platform/push_frame_reader.h"
#include "platform/push_message_sender.h"

// Sends one push message to the app running on $VELMORA_HOME, as the push service would.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Hands the Velmora app running on $VELMORA_HOME a push data message: MESSAGE is the text "
      "of its \"message\" entry (a JSON object), or - to read it from standard input.");
  parser.addHelpOption();
  QCommandLineOption refresh("refresh-token", "Replace the app's push token instead.");
  parser.addOption(refresh);
  parser.addPositionalArgument("MESSAGE", "The message's JSON text, or -.");
  parser.process(application);

  QJsonObject frame;
  if (parser.isSet(refresh)) {
    frame = QJsonObject{{"refreshToken", true}};
  } else {
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);
    QString text = parser.positionalArguments().first();
    if (text == "-") {
      QFile input;
      if (!input.open(stdin, QIODevice::ReadOnly)) return 2;
      text = QString::fromUtf8(input.read(PushFrameReader::kMaxFrameSize + 1));
    }
    frame = PushMessageSender::dataFrame(text);
  }
  const QString problem = PushMessageSender::send(AppPaths::home(), frame);
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "velmora-push: %s\n", qPrintable(problem));
    return 1;
  }
  return 0;
}
