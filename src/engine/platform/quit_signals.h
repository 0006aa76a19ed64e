#pragma once

namespace orb {

/// Makes SIGINT and SIGTERM an orderly quit at the start of the next frame. A second signal ends the process
/// at once, in case that frame never comes.
void QuitOnSignals();
bool WasQuitSignalled();

}  // namespace orb
