#pragma once

#include "ui/widgets/UrlOpener.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QUrl>

// Stands in for the desktop's handler while it lives: records every address handed to
// openUrlOnDesktop and what the screen's pointer was at that moment, and answers accept.
class RecordingOpener {
public:
    explicit RecordingOpener(bool accept = true)
        : m_previous(replaceUrlOpener([this, accept](const QUrl &url) {
            urls.append(url);
            const QCursor *cursor = QGuiApplication::overrideCursor();
            shapes.append(cursor ? cursor->shape() : Qt::ArrowCursor);
            return accept;
        }))
    {
    }
    ~RecordingOpener() { replaceUrlOpener(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    QList<QUrl> urls;
    QList<Qt::CursorShape> shapes;

private:
    UrlOpener m_previous;
};
