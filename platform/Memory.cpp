#include "platform/Memory.h"

#include <cstdlib>
#include <cstring>
#include <future>
#include <malloc.h>

namespace platform {

void keepFreedMemoryForReuse() {
    // Blocks below 32 MB come from the heap, and the heap keeps up to 64 MB free at its end.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

std::shared_future<void> reserveMemory(std::size_t bytes) {
    void *block = std::malloc(bytes);
    if (!block)
        return {};
    // Written, not only mapped: on a virtual machine a page costs its first write. (A memset
    // before free may be dropped by the compiler.) The worker frees the block into the calling
    // thread's heap; exit waits for it.
    static std::shared_future<void> writing;
    writing = std::async(std::launch::async, [block, bytes] {
                  explicit_bzero(block, bytes);
                  std::free(block);
              }).share();
    return writing;
}

} // namespace platform
