#pragma once
// The game command's window branch in the browser. A page must hand control back to the
// browser after every frame, so the game is opened here, kept on the heap and run from
// the page's frame callback until it ends. The page (src/app/web/page.js) is told when a
// scene shows, when the game stops, and gets a handle through which it can ask what the
// game shows and have the store written when the tab goes away.
namespace tr::app {

struct GlobalOptions;

// Returns at once: 0 once the game runs, 1 when it cannot open (the page is told).
int RunInBrowser(const GlobalOptions& g);

}  // namespace tr::app
