/*
 * Passes drive states to a worker thread through one mutex-guarded slot. The thread moves the
 * state out under the lock and paints with the lock released, so submit never waits for a frame to
 * be painted.
 */
#include "tools/demo/camera_loop.h"

CameraLoop::CameraLoop(const std::string &name) : feed_(name) {}

CameraLoop::~CameraLoop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_one();
  if (thread_.joinable()) thread_.join();
}

bool CameraLoop::start() {
  // The thread starts only after the feed has, so a failed start leaves nothing for the destructor
  // to join.
  if (!feed_.start()) return false;
  thread_ = std::thread(&CameraLoop::run, this);
  return true;
}

void CameraLoop::submit(const DemoDrive &drive, const FeedOptions &opt, bool with_driver) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = std::make_unique<DemoDrive>(drive);
    pending_opt_ = opt;
    pending_driver_ = with_driver;
  }
  cv_.notify_one();
}

void CameraLoop::run() {
  for (;;) {
    std::unique_ptr<DemoDrive> drive;
    FeedOptions opt;
    bool with_driver;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return stop_ || pending_; });
      // Stop is tested first, so a state still pending at shutdown is discarded.
      if (stop_) return;
      drive = std::move(pending_);
      opt = pending_opt_;
      with_driver = pending_driver_;
    }
    if (drive->state().ignition) {
      feed_.send_road(*drive, ++road_frame_);
      publisher_.publish_all(*drive, opt, FeedClock::now(road_frame_));
    }
    if (drive->state().ignition || with_driver) feed_.send_driver(*drive, ++driver_frame_, opt.rhd);
  }
}
