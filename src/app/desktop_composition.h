#pragma once

class Registry;

namespace DesktopStartup {
// The desktop services start-up runs without waiting: the link service, the scheme registration,
// the tray channel and the hot key.
void start(Registry &r);
} // namespace DesktopStartup
