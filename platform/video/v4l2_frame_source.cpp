/*
 * Reads a camera through V4L2 and hands out RGB pictures. start() tries the device nodes in turn,
 * openDevice() negotiates a format and maps and queues the driver's buffers, and poll() converts a
 * filled buffer into frame_ and gives the buffer back to the driver. stop() releases whatever has
 * been set up so far, so it serves failed attempts, restarts and destruction alike. Without Linux,
 * start() fails and poll() gives nothing.
 */
#include "platform/video/v4l2_frame_source.h"

#include <algorithm>

#ifdef __linux__
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace lr {

namespace {

// Needed because the conversion can leave the byte range: a luma of 255 with neutral chroma gives
// 278.
std::uint8_t clampByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

// Reads two bytes a pixel, so `yuyv` must hold at least width x height x 2 bytes with no padding
// between rows. `out` keeps its storage when the size repeats.
void V4l2FrameSource::yuyvToRgb(const unsigned char* yuyv, int width, int height, VideoFrame& out) {
    out.width = width;
    out.height = height;
    out.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint8_t* dst = out.rgb.data();
    const std::size_t pairs =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) / 2;
    for (std::size_t i = 0; i < pairs; ++i, yuyv += 4) {
        const int u = yuyv[1] - 128;
        const int v = yuyv[3] - 128;
        // Both pixels of a pair take their own luma, at byte 0 or 2, and share one U and V.
        for (int k : {0, 2}) {
            // The factors are scaled by 256, and the 128 added before the shift rounds to nearest.
            // With neutral chroma, luma 16 gives 0 and luma 235 gives (298 * 219 + 128) >> 8 =
            // 255.
            const int c = 298 * (yuyv[k] - 16);
            *dst++ = clampByte((c + 409 * v + 128) >> 8);
            *dst++ = clampByte((c - 100 * u - 208 * v + 128) >> 8);
            *dst++ = clampByte((c + 516 * u + 128) >> 8);
        }
    }
}

#ifdef __linux__

namespace {

// Repeats a call that a signal interrupted, so callers see only real results; errno is left for
// them to read.
int xioctl(int fd, unsigned long request, void* arg) {
    int r = 0;
    do {
        r = ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

}  // namespace

V4l2FrameSource::~V4l2FrameSource() {
    stop();
}

bool V4l2FrameSource::start(int width, int height, int fps, std::string& why) {
    // A restart first releases the device, mappings and stream of the previous start.
    stop();
    std::string reasons;
    for (int n = 0; n < 10; ++n) {
        const std::string path = "/dev/video" + std::to_string(n);
        // O_NONBLOCK is what makes the dequeue in poll() return at once when no picture is ready.
        fd_ = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // Nodes that cannot be opened add no reason, so when none opens the message is the plain
        // "no camera" one.
        if (fd_ < 0) continue;
        std::string deviceWhy;
        if (openDevice(width, height, fps, deviceWhy)) return true;
        reasons += (reasons.empty() ? "" : "; ") + path + ": " + deviceWhy;
        stop();
    }
    why = reasons.empty() ? "no camera on this machine" : reasons;
    return false;
}

// Works on the open fd_ and does not clean up on failure; start() calls stop() for that. The order
// matters: the format is fixed before buffers are requested, and they are queued before streaming
// begins.
bool V4l2FrameSource::openDevice(int width, int height, int fps, std::string& why) {
    v4l2_capability caps{};
    if (xioctl(fd_, VIDIOC_QUERYCAP, &caps) != 0 || !(caps.capabilities & V4L2_CAP_VIDEO_CAPTURE) ||
        !(caps.capabilities & V4L2_CAP_STREAMING)) {
        why = "not a streaming capture device";
        return false;
    }
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<unsigned>(width);
    format.fmt.pix.height = static_cast<unsigned>(height);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver may accept the call yet write back another format, so the result is checked as
    // well as the return value.
    if (xioctl(fd_, VIDIOC_S_FMT, &format) != 0 ||
        format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
        why = "gives no YUYV pictures";
        return false;
    }
    // The driver may also have changed the size; conversion and size() must use what it granted.
    size_ = {static_cast<int>(format.fmt.pix.width), static_cast<int>(format.fmt.pix.height)};
    v4l2_streamparm rate{};
    rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    rate.parm.capture.timeperframe = {1, static_cast<unsigned>(fps)};
    xioctl(fd_, VIDIOC_S_PARM, &rate);  // a camera that keeps its own rate still works
    v4l2_requestbuffers request{};
    request.count = 2;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    // The count is written back too, and the loop below follows the granted number, not the 2
    // asked for.
    if (xioctl(fd_, VIDIOC_REQBUFS, &request) != 0 || request.count < 1) {
        why = "gives no capture buffers";
        return false;
    }
    for (unsigned i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (xioctl(fd_, VIDIOC_QUERYBUF, &buffer) != 0) {
            why = "a capture buffer cannot be read";
            return false;
        }
        void* data = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_,
                          static_cast<off_t>(buffer.m.offset));
        if (data == MAP_FAILED) {
            why = "a capture buffer cannot be mapped";
            return false;
        }
        // Recorded before queueing, so stop() unmaps it even if the next call fails.
        buffers_.push_back({data, buffer.length});
        if (xioctl(fd_, VIDIOC_QBUF, &buffer) != 0) {
            why = "a capture buffer cannot be queued";
            return false;
        }
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd_, VIDIOC_STREAMON, &type) != 0) {
        why = std::string("it does not stream: ") + std::strerror(errno);
        return false;
    }
    streaming_ = true;
    return true;
}

const VideoFrame* V4l2FrameSource::poll() {
    if (!streaming_) return nullptr;
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd_, VIDIOC_DQBUF, &buffer) != 0) return nullptr;  // EAGAIN: none ready yet
    const VideoFrame* got = nullptr;
    // A 640 x 480 picture needs 614400 bytes; a shorter one is dropped and null is returned.
    const std::size_t needed =
        static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 2;
    if (buffer.index < buffers_.size() && buffer.bytesused >= needed) {
        yuyvToRgb(static_cast<const unsigned char*>(buffers_[buffer.index].data), size_.x, size_.y,
                  frame_);
        got = &frame_;
    }
    // Requeued only after the conversion has copied the pixels, since the driver may then refill
    // it. Dropped pictures go back too, or the driver would run out of buffers.
    xioctl(fd_, VIDIOC_QBUF, &buffer);
    return got;
}

// Ends the stream before unmapping and closing. Each part is reset, so calling it twice or on a
// half-opened device does no harm.
void V4l2FrameSource::stop() {
    if (streaming_) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(fd_, VIDIOC_STREAMOFF, &type);
        streaming_ = false;
    }
    for (const Mapping& m : buffers_) munmap(m.data, m.length);
    buffers_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

#else

V4l2FrameSource::~V4l2FrameSource() = default;

bool V4l2FrameSource::start(int, int, int, std::string& why) {
    why = "cameras are read through V4L2, which only Linux has";
    return false;
}

const VideoFrame* V4l2FrameSource::poll() {
    return nullptr;
}

void V4l2FrameSource::stop() {}

#endif

std::unique_ptr<FrameSource> makeDeviceFrameSource() {
    return std::make_unique<V4l2FrameSource>();
}

}  // namespace lr
