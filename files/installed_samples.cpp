/*
 * Works out the samples path on the first request and keeps it until it is set or reset.
 */
#include "files/installed_samples.h"

#include <unistd.h>

#include <climits>

namespace {

struct Samples {
    bool known = false;
    std::string path;
};

Samples samples;

// The program's own file, through the link the kernel keeps for every process.
std::string runningProgram() {
    char path[PATH_MAX];
    // readlink adds no terminator, so its returned length bounds the string; a failure gives -1
    // and an empty path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

}  // namespace

std::string installedSamplesOf(const std::string& programPath) {
    const size_t slash = programPath.rfind('/');
    // "/opt/bin/voxtela" gives "/opt/bin"; a bare name gives ".".
    const std::string folder = slash == std::string::npos ? "." : programPath.substr(0, slash);
    return folder + "/" + VOXTELA_SAMPLES_FROM_PROGRAM;
}

const std::string& installedSamples() {
    if (!samples.known) {
        const std::string program = runningProgram();
        samples.path = program.empty() ? std::string() : installedSamplesOf(program);
        // Set even for an empty path, so a failed lookup is not repeated.
        samples.known = true;
    }
    return samples.path;
}

void setInstalledSamples(const std::string& path) {
    samples.path = path;
    samples.known = true;
}

void resetInstalledSamples() {
    samples = Samples{};
}
