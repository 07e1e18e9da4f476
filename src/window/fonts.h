#pragma once

// Registers the regular face of the free Tahoma that Debian's fonts-wine installs
// outside the font path, when it is there; otherwise the system's sans font stands in
// quietly.
void RegisterTahoma();
