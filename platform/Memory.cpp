#include "platform/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <malloc.h>
#include <sys/mman.h>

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

QImage largeImage(QSize size, QImage::Format format) {
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(size.height(), 0));
    // Below this the rounding up to whole huge pages would cost more memory than the faults.
    if (bytes < 4 * HugePage)
        return QImage(size, format);
    const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
    void *pixels = std::aligned_alloc(HugePage, whole);
    if (!pixels)
        return QImage(size, format);
    madvise(pixels, whole, MADV_HUGEPAGE);
    return QImage(
        static_cast<uchar *>(pixels), size.width(), size.height(), bytesPerLine, format,
        [](void *block) { std::free(block); }, pixels);
}

} // namespace platform
