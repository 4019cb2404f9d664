/*
 * Logs each notice as a warning, then passes it to the single registered handler if one is set.
 */
#include "StoreNotice.h"

namespace StoreNotice {

namespace {

Handler &handler()
{
    static Handler current;
    return current;
}

} // namespace

void setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

void tell(const QLoggingCategory &category, const QString &text)
{
    qCWarning(category).noquote() << text;
    if (handler())
        handler()(text);
}

} // namespace StoreNotice
