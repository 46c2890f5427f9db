#pragma once

namespace platform {

// Keeps the memory the game frees for its own next use instead of handing it back to the system:
// a save builds and frees a few megabytes at once, and memory given back is paged in again, page
// by page, by the next save (more than half of a save's time). Called once at start-up.
void KeepFreedMemory();

}  // namespace platform
