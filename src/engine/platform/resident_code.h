#pragma once

namespace orb {

/// Takes the machine code of the shared libraries out of this process's resident memory. It stays in the system's
/// file cache, and a page that is still in use comes back, without reading the disk, the next time it runs. Worth
/// it after a burst of work in code that then lies idle for long: a software GL driver's shader compiler kept
/// 48 MiB of its code resident after the last shader was built. Nothing is let go while a debugger is attached.
void ReleaseLibraryCode();

}  // namespace orb
