#pragma once

namespace orb {

/// Makes SIGINT and SIGTERM an orderly quit at the start of the next frame. In case that frame never comes, a
/// second signal ends the process at once, and so does SIGALRM a few seconds after the first.
void QuitOnSignals();
bool WasQuitSignalled();

}  // namespace orb
