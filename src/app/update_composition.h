#pragma once

class Registry;

// Builds the self-updater: floor-check API, update service, holder, dialog opener, and hooks it into
// the home shell (automatic results), the settings and About screens (user-started check).
void composeUpdate(Registry &r);
