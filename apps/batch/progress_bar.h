#pragma once

// The stream's progress on standard error, when that is a terminal: pairs done, pairs per
// second, and, when the size of the input is known, the share done and the time left. It is
// redrawn in place at most ten times a second and cleared at the end.

#include <chrono>
#include <cstdint>

class ProgressBar {
  public:
    // totalBytes: the input's size, 0 when unknown (a pipe).
    explicit ProgressBar(uint64_t totalBytes);

    void update(uint64_t pairs, uint64_t bytes);
    void clear();
    double secondsSinceStart() const;

  private:
    bool shown_;
    uint64_t totalBytes_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
    bool drawn_ = false;
};
