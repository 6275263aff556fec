#pragma once

#include <QImage>
#include <cstddef>
#include <future>

// How the program holds its memory. A door's pictures and window buffers are allocated afresh at
// every opening, and a page touched for the first time costs the system a fault: on a virtual
// machine, the faults of one opening cost more than all the rest of it.
namespace platform {

// Freed memory stays with the program for later allocations instead of going back to the system.
void keepFreedMemoryForReuse();

// Faults in `bytes` of memory on a worker thread and keeps them for the calling thread's later
// allocations; the result is ready once they are in place (invalid when nothing could be
// reserved). Needs keepFreedMemoryForReuse(), or the memory goes back on release.
std::shared_future<void> reserveMemory(std::size_t bytes);

// A picture whose memory, from 8 MB up (a picture for a dense screen), comes in huge pages where
// the system grants them: one fault for every 2 MB instead of one for every 4 kB. Its pixels are
// not set.
QImage largeImage(QSize size, QImage::Format format);

} // namespace platform
