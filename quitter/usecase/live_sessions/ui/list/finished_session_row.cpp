/*
 * Lays out one recorded session, with its thumbnail on the left and its prefix, title and
 * description stacked on the right. All of it happens once in the constructor, and the session is
 * not kept afterwards.
 */
#include "quitter/usecase/live_sessions/ui/list/finished_session_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/utils/youtube_thumbnail_generator.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_video_id.h"
#include "quitter/usecase/live_sessions/ui/session_texts.h"
#include "quitter/usecase/live_sessions/ui/list/youtube_preview_with_play_widget.h"

FinishedSessionRow::FinishedSessionRow(const LiveSession& session, QWidget* parent) : QWidget(parent) {
  setObjectName("finished_session_row_" + session.id);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 12);
  row->setSpacing(3);
  // An id that is not a video's gets the play mark on an empty picture.
  const QUrl thumbnail = YoutubeVideoId::isValid(session.youtubeVideoId)
                             ? YoutubeThumbnailGenerator().generate(session.youtubeVideoId)
                             : QUrl();
  // An empty URL is fine here: the preview then creates no image and paints its plain background.
  // The 13 added below comes on top of the row's own spacing.
  row->addWidget(new YoutubePreviewWithPlayWidget(thumbnail), 0, Qt::AlignTop);
  row->addSpacing(13);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(SessionTexts::prefix(session));
  column->addWidget(SessionTexts::title(session));
  column->addWidget(SessionTexts::description(session, 2));
  column->addStretch(1);
  row->addLayout(column, 1);
}

#include "moc_finished_session_row.cpp"
