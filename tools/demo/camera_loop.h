#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tools/demo/camera_feed.h"
#include "tools/demo/feed_publisher.h"

// The demo's camera on a thread of its own, so painting never delays the
// bus: each state handed over becomes a road frame (while the ignition is
// on) followed by the model output and camera state of exactly that frame,
// and a driver frame. A state not yet painted when the next one arrives is
// dropped, as a camera drops frames when the machine is busy.
class CameraLoop {
 public:
  explicit CameraLoop(const std::string &name = "camerad");
  ~CameraLoop();
  // Starts the camera server and the thread; false when the buffers could
  // not be had.
  bool start();
  // The drive's state for the next frames; with_driver sends driver frames
  // while the ignition is off too (for the driver camera preview).
  void submit(const DemoDrive &drive, const FeedOptions &opt, bool with_driver);
  // The last driver frame sent (for the driver-monitoring messages).
  uint32_t driver_frame() const { return driver_frame_; }

 private:
  void run();

  CameraFeed feed_;
  FeedPublisher publisher_{FeedPart::WITH_FRAMES};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::unique_ptr<DemoDrive> pending_;
  FeedOptions pending_opt_;
  bool pending_driver_ = false;
  bool stop_ = false;
  uint32_t road_frame_ = 0;
  std::atomic<uint32_t> driver_frame_{0};
};
