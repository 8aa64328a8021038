#pragma once

namespace Platform {

// Has the program's heap grow in large steps backed by 2 MiB pages where the kernel offers them
// (transparent huge pages), every thread drawing on it. A list of 10,000 items touches some 20 MiB
// of fresh memory, and on many machines (virtual ones above all) each fresh 4 KiB page costs a
// fault that takes longer than the work done in it. For the program's own process only: called
// first thing in main, never from the library that a file manager loads.
void UseLargePageHeap();

} // namespace Platform
