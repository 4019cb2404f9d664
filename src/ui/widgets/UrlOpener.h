#pragma once

#include <functional>

class QUrl;

// Everything in the window that hands an address to the desktop (the maker's web pages, the
// links of the info window) goes through openUrlOnDesktop, so a test can put a recorder in
// place of the browser.

using UrlOpener = std::function<bool(const QUrl &)>;

// Asks the desktop's handler (browser, mail program) to open url; true when it accepted.
bool openUrlOnDesktop(const QUrl &url);

// Puts opener in place of the desktop's handler and returns the one it replaces. An empty
// opener restores the desktop's handler.
UrlOpener replaceUrlOpener(UrlOpener opener);
