#include "ui/dialogs/ClipboardOffer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <optional>

#ifdef PARLANTO_X11_CLIPBOARD
#include <QScopeGuard>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcClipboard, "parlanto.clipboard", QtWarningMsg)

#ifdef PARLANTO_X11_CLIPBOARD

// How long another program may take to answer, and to hand over all of a text in parts. The
// dialog does not wait for it; a later answer is simply not offered.
constexpr int answerPatienceMs = 5000;
constexpr std::chrono::milliseconds wholeReadLimit(10000);

// One read of another program's clipboard at a time: a new one waits until the one before has
// ended, which it does within moments once it is cancelled (its dialog closed, or a new one asked).
std::mutex &readLock()
{
    static std::mutex lock;
    return lock;
}

// Until when a read may go on, and whether it was cancelled.
struct ReadEnd {
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool> &cancelled;

    bool reached() const { return cancelled || std::chrono::steady_clock::now() >= deadline; }
};

enum class Peek { Text, TooLarge, NoText, NoAnswer };

struct PeekResult {
    Peek outcome = Peek::NoText;
    QByteArray bytes;
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Waits for the next event of the given type on the connection, for at most the patience; false
// when none came. Other events are dropped.
bool waitFor(xcb_connection_t *connection, uint8_t type, xcb_generic_event_t **found, const ReadEnd &end)
{
    pollfd socket = {xcb_get_file_descriptor(connection), POLLIN, 0};
    for (int waited = 0; waited < answerPatienceMs && !end.reached(); waited += 50) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & ~0x80) == type) {
                *found = event;
                return true;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return false;
        ::poll(&socket, 1, 50);
    }
    return false;
}

xcb_get_property_reply_t *takeProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    // All of it (at most the whole X request size), and removed as it is read.
    return xcb_get_property_reply(connection,
        xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr);
}

// Asks the clipboard's owner for its text as UTF-8 into a property of a window of our own, on a
// connection of its own, and keeps no more of it than the limit. A big text that comes in parts
// (INCR) is taken to its end and dropped, so the owner is not left waiting in the middle; an owner
// that never ends it is left when the read is cancelled or has taken too long, and the connection
// with it.
PeekResult peekX11(const ReadEnd &end)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return {Peek::NoAnswer, {}};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (!screens.data)
        return {Peek::NoAnswer, {}};

    const xcb_atom_t clipboard = atom(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t incremental = atom(connection, "INCR");
    const xcb_atom_t property = atom(connection, "PARLANTO_CLIPBOARD");
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, events);
    xcb_convert_selection(connection, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    xcb_generic_event_t *event = nullptr;
    if (!waitFor(connection, XCB_SELECTION_NOTIFY, &event, end))
        return {Peek::NoAnswer, {}};
    const xcb_atom_t answered = reinterpret_cast<xcb_selection_notify_event_t *>(event)->property;
    std::free(event);
    if (answered == XCB_ATOM_NONE)
        return {Peek::NoText, {}};

    xcb_get_property_reply_t *reply = takeProperty(connection, window, property);
    if (!reply)
        return {Peek::NoAnswer, {}};
    const bool inParts = reply->type == incremental;
    PeekResult result{Peek::Text,
        QByteArray(
            static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply))};
    std::free(reply);
    if (!inParts)
        return result.bytes.size() > ClipboardOffer::sizeLimit ? PeekResult{Peek::TooLarge, {}} : result;

    // Each part is announced by a new value of the property; an empty part ends the text.
    qint64 total = 0;
    result.bytes.clear();
    for (;;) {
        if (!waitFor(connection, XCB_PROPERTY_NOTIFY, &event, end))
            return {Peek::NoAnswer, {}};
        const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event);
        const bool newValue = change->atom == property && change->state == XCB_PROPERTY_NEW_VALUE;
        std::free(event);
        if (!newValue)
            continue;
        reply = takeProperty(connection, window, property);
        if (!reply)
            return {Peek::NoAnswer, {}};
        const int length = xcb_get_property_value_length(reply);
        total += length;
        if (total <= ClipboardOffer::sizeLimit)
            result.bytes.append(static_cast<const char *>(xcb_get_property_value(reply)), length);
        std::free(reply);
        xcb_flush(connection);
        if (length == 0)
            break;
    }
    return total > ClipboardOffer::sizeLimit ? PeekResult{Peek::TooLarge, {}} : result;
}

#endif

} // namespace

ClipboardOffer::ClipboardOffer(QObject *parent)
    : QObject(parent)
    , m_alive(std::make_shared<bool>(true))
    , m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
}

ClipboardOffer::~ClipboardOffer()
{
    // A look at another program's clipboard that is still going ends within moments; what it
    // finds is not offered any more.
    *m_alive = false;
    *m_cancelled = true;
}

void ClipboardOffer::offer(const QString &text)
{
    if (text.isEmpty()) {
        qCDebug(lcClipboard) << "no clipboard text";
        return;
    }
    qCDebug(lcClipboard) << "clipboard text offered:" << text.toUtf8().size() << "bytes";
    emit offered(text);
}

void ClipboardOffer::start()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
#ifdef PARLANTO_X11_CLIPBOARD
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
        // A read that an earlier offer left going gives way to this one.
        static std::weak_ptr<std::atomic<bool>> going;
        if (const std::shared_ptr<std::atomic<bool>> earlier = going.lock())
            *earlier = true;
        going = m_cancelled;
        std::thread([this, alive = m_alive, cancelled = m_cancelled] {
            const std::lock_guard<std::mutex> one(readLock());
            const PeekResult peek = *cancelled
                ? PeekResult{Peek::NoAnswer, {}}
                : peekX11({std::chrono::steady_clock::now() + wholeReadLimit, *cancelled});
            // m_alive is read and written on the main thread only.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, alive, peek] {
                    if (!*alive)
                        return;
                    switch (peek.outcome) {
                    case Peek::TooLarge:
                        qCDebug(lcClipboard)
                            << "clipboard text not offered: more than" << sizeLimit << "bytes";
                        return;
                    case Peek::NoAnswer:
                        qCDebug(lcClipboard) << "clipboard text not offered: no answer from its owner";
                        return;
                    case Peek::NoText:
                    case Peek::Text:
                        offer(QString::fromUtf8(peek.bytes));
                        return;
                    }
                },
                Qt::QueuedConnection);
        }).detach();
        return;
    }
#endif
    const QMimeData *data = clipboard->mimeData();
    const QString text = data && data->hasText() ? data->text() : QString();
    if (text.size() > sizeLimit || text.toUtf8().size() > sizeLimit) {
        qCDebug(lcClipboard) << "clipboard text not offered: more than" << sizeLimit << "bytes";
        return;
    }
    offer(text);
}
