/*
 * Draws one line over itself by starting it with a carriage return, with rates and time left
 * worked out from the steady clock's reading at construction.
 */
#include "apps/batch/progress_bar.h"

#include <unistd.h>

#include <cstdio>

ProgressBar::ProgressBar(uint64_t totalBytes)
    : shown_(isatty(STDERR_FILENO) == 1),
      totalBytes_(totalBytes),
      start_(std::chrono::steady_clock::now()),
      lastDrawn_(start_) {}

double ProgressBar::secondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressBar::update(uint64_t pairs, uint64_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    // lastDrawn_ begins at start_, so the first 100 ms draw nothing, and clear() then has nothing
    // to wipe.
    if (!shown_ || now - lastDrawn_ < std::chrono::milliseconds(100)) {
        return;
    }
    lastDrawn_ = now;
    drawn_ = true;
    const double seconds = secondsSinceStart();
    char line[160];
    int length = snprintf(line, sizeof line, "\r%llu pairs, %.0f pairs/s",
                          static_cast<unsigned long long>(pairs),
                          seconds > 0 ? static_cast<double>(pairs) / seconds : 0.0);
    // Zero bytes would make the share 0, by which the time left is divided.
    if (totalBytes_ > 0 && bytes > 0 && length > 0) {
        const double share = static_cast<double>(bytes) / static_cast<double>(totalBytes_);
        // With 30 s gone and a share of 0.25, 0.25 * 20 + 0.5 truncates to 5 marks padded to 20
        // columns, and 30 * 0.75 / 0.25 leaves 90 s.
        const int filled = static_cast<int>(share * 20 + 0.5);
        snprintf(line + length, sizeof line - static_cast<size_t>(length),
                 ", %3.0f%% [%-20.*s], %.0f s left", share * 100, filled, "####################",
                 seconds * (1 - share) / share);
    }
    // Blanks after the text wipe what a longer line before it left.
    fprintf(stderr, "%s   ", line);
    fflush(stderr);
}

void ProgressBar::clear() {
    if (drawn_) {
        fputs("\r\033[K", stderr);
        fflush(stderr);
    }
}
