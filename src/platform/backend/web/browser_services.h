// The phone's services in the browser, behind the stand-ins the game calls: vibration through
// navigator.vibrate where the phone has it, addresses opened by window.open, and the analytics
// lines printed to the console and kept in the browser's storage (localStorage, the last 1000
// under "stackway:analytics", one a line, so the log cannot grow without end).
#pragma once

namespace sw {

// After the stand-ins' fresh start (which forgets them).
void UseBrowserServices();

}  // namespace sw
