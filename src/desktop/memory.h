// How the process hands memory back to the system.
#pragma once

namespace tolvaro {

// Pictures of many megabytes come and go from frame to frame. Left to itself, the allocator
// now and then gives a heap's worth of freed memory back to the system in the middle of a
// frame, which then takes milliseconds longer. This keeps what it has freed, and maps large
// pictures on their own, so that giving one back costs only that picture.
void keepFreedMemoryForFrames();

}  // namespace tolvaro
