/*
 * Scans a picture row by row and flood-fills from each matching pixel not yet taken, keeping the
 * biggest patch. The scan and the fill share seen_, so a pixel is counted in one blob only and a
 * patch is filled once. The fill uses an explicit stack instead of recursion, so a large patch
 * cannot exhaust the call stack.
 */
#include "platform/video/colour_blob_tracker.h"

#include <algorithm>

namespace lr {

std::optional<Blob> ColourBlobTracker::largest(const VideoFrame& frame) {
    if (!frame.valid()) return std::nullopt;
    const std::size_t pixels =
        static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    seen_.assign(pixels, 0);
    std::optional<Blob> best;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                static_cast<std::size_t>(x);
            if (seen_[i] || !window_.contains(frame.at(x, y))) continue;
            const Blob blob = fill(frame, x, y);
            // The strict comparison keeps the earlier blob when counts are equal.
            if (!best || blob.count > best->count) best = blob;
        }
    }
    return best;
}

Blob ColourBlobTracker::fill(const VideoFrame& frame, int x0, int y0) {
    const int w = frame.width;
    Blob blob{x0, x0, y0, y0, 0};
    open_.clear();
    const auto visit = [&](int x, int y) {
        // Must come before the index is built: column -1 would otherwise read the last pixel of
        // the row above.
        if (x < 0 || y < 0 || x >= w || y >= frame.height) return;
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
        if (seen_[i] || !window_.contains(frame.at(x, y))) return;
        // Marked when pushed, not when popped, so a pixel reached from several neighbours is
        // stacked and counted once.
        seen_[i] = 1;
        open_.push_back(y * w + x);
    };
    visit(x0, y0);
    while (!open_.empty()) {
        const int at = open_.back();
        open_.pop_back();
        // Undoes y * w + x: at width 640, index 1285 is column 5 of row 2.
        const int x = at % w;
        const int y = at / w;
        ++blob.count;
        blob.left = std::min(blob.left, x);
        blob.right = std::max(blob.right, x);
        blob.top = std::min(blob.top, y);
        blob.bottom = std::max(blob.bottom, y);
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    return blob;
}

}  // namespace lr
