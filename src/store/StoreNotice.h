#pragma once

#include <QLoggingCategory>
#include <QString>
#include <functional>

// Tells the user what will not be saved in this run and why: a notes file or settings file that
// could not be read completely, a settings lock that stays taken, no home folder. Each text is
// written to the log; the window, once it has set a handler, also shows it.
namespace StoreNotice {

using Handler = std::function<void(const QString &text)>;

// An empty handler leaves the texts to the log alone.
void setHandler(Handler handler);

void tell(const QLoggingCategory &category, const QString &text);

} // namespace StoreNotice
