#include "apps/batch/stream_run.h"

#include <malloc.h>
#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "apps/batch/exit_status.h"
#include "apps/batch/input_text.h"
#include "apps/batch/problem_message.h"
#include "apps/batch/progress_bar.h"
#include "apps/batch/stream_line.h"
#include "formats/input_kind.h"

namespace {

// Lines go to the workers in batches of whole lines read as one block, so that a line is
// copied once on its way in and a worker takes the lock once for many of them.
constexpr size_t BATCH_BYTES = 1 << 18;
// Batches read ahead of the writer, per worker: enough to keep every core busy while one
// slow pair holds the writer back, few enough to bound the memory.
constexpr size_t BATCHES_PER_WORKER = 4;

struct LineRef {
    size_t start;
    size_t length;  // without its line end
    size_t number;  // from 1
};

struct Batch {
    std::string text;    // whole lines, each with its line end; freed once answered
    uint64_t bytes = 0;  // of the lines read
    std::vector<LineRef> lines;
    std::vector<LineAnswer> answers;
    std::string output;  // the answer lines, in order
    bool taken = false;
    bool done = false;
};

struct Tally {
    uint64_t results = 0;
    uint64_t empty = 0;
    uint64_t errors = 0;
};

class Stream {
  public:
    Stream(const BatchArguments& arguments, size_t workers)
        : arguments_(arguments), limit_(workers * BATCHES_PER_WORKER) {}

    // Set by the reader before its first batch, which is what any worker reads it after.
    void setOutput(StreamFormat output) { output_ = output; }

    // Reader's side: waits while the workers are that far behind.
    void push(std::unique_ptr<Batch> batch) {
        std::unique_lock<std::mutex> lock(mutex_);
        roomForMore_.wait(lock, [&] { return batches_.size() < limit_; });
        batches_.push_back(std::move(batch));
        workToDo_.notify_one();
    }

    void finishInput() {
        std::lock_guard<std::mutex> lock(mutex_);
        inputEnded_ = true;
        workToDo_.notify_all();
        batchDone_.notify_all();
    }

    void work() {
        LineWorker worker;
        for (;;) {
            Batch* batch = takeBatch();
            if (batch == nullptr) {
                return;
            }
            batch->answers.resize(batch->lines.size());
            for (size_t i = 0; i < batch->lines.size(); ++i) {
                const LineRef& line = batch->lines[i];
                answerLine(std::string_view(batch->text).substr(line.start, line.length),
                           line.number, *arguments_.operation, output_, &worker, &batch->output,
                           &batch->answers[i]);
            }
            std::string().swap(batch->text);
            std::lock_guard<std::mutex> lock(mutex_);
            batch->done = true;
            batchDone_.notify_all();
        }
    }

    // Writer's side: the batches in order, as each is done; false when output failed.
    bool write(ProgressBar* progress, Tally* tally) {
        uint64_t pairs = 0;
        uint64_t bytes = 0;
        bool written = true;
        for (;;) {
            std::unique_ptr<Batch> batch = nextDone();
            if (batch == nullptr) {
                return written;
            }
            for (size_t i = 0; i < batch->answers.size(); ++i) {
                tallyOne(batch->answers[i].kind, tally);
                sayNotes(batch->lines[i].number, batch->answers[i].notes);
            }
            const std::string& output = batch->output;
            written = written && fwrite(output.data(), 1, output.size(), stdout) == output.size();
            pairs += batch->answers.size();
            bytes += batch->bytes;
            progress->update(pairs, bytes);
        }
    }

  private:
    Batch* takeBatch() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            for (std::unique_ptr<Batch>& batch : batches_) {
                if (!batch->taken) {
                    batch->taken = true;
                    return batch.get();
                }
            }
            if (inputEnded_) {
                return nullptr;
            }
            workToDo_.wait(lock);
        }
    }

    std::unique_ptr<Batch> nextDone() {
        std::unique_lock<std::mutex> lock(mutex_);
        batchDone_.wait(lock, [&] {
            return (!batches_.empty() && batches_.front()->done) ||
                   (inputEnded_ && batches_.empty());
        });
        if (batches_.empty()) {
            return nullptr;
        }
        std::unique_ptr<Batch> batch = std::move(batches_.front());
        batches_.pop_front();
        roomForMore_.notify_one();
        return batch;
    }

    static void tallyOne(PairAnswer::Kind kind, Tally* tally) {
        if (kind == PairAnswer::Kind::Result) {
            ++tally->results;
        } else if (kind == PairAnswer::Kind::Empty) {
            ++tally->empty;
        } else {
            ++tally->errors;
        }
    }

    void sayNotes(size_t lineNumber, const CleaningNotes& notes) const {
        if (!arguments_.verbose) {
            return;
        }
        const std::string line = "line " + std::to_string(lineNumber);
        for (const std::string& note : notes.dropped) {
            printInputProblem(line.c_str(), note);
        }
        for (const std::string& warning : notes.warnings) {
            printInputProblem(line.c_str(), warning);
        }
    }

    const BatchArguments& arguments_;
    StreamFormat output_ = StreamFormat::GeoJson;
    const size_t limit_;
    std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable batchDone_;
    std::condition_variable roomForMore_;
    std::deque<std::unique_ptr<Batch>> batches_;
    bool inputEnded_ = false;
};

StreamFormat outputFormat(const BatchArguments& arguments, std::string_view firstLine) {
    if (!arguments.outputChosen) {
        return lineFormat(firstLine);
    }
    return arguments.output == OutputKind::Wkt ? StreamFormat::Wkt : StreamFormat::GeoJson;
}

// Files the batch's pair lines; blank lines are no pairs and are passed over. The first pair
// line fixes the output's format.
void fileLines(Batch* batch, size_t* lineNumber, bool* formatKnown, const BatchArguments& arguments,
               Stream* stream) {
    const std::string_view text = batch->text;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++*lineNumber;
        if (!skipBlanks(line).empty()) {
            if (!*formatKnown) {
                stream->setOutput(outputFormat(arguments, line));
                *formatKnown = true;
            }
            batch->lines.push_back({start, line.size(), *lineNumber});
        }
        start = end + 1;
    }
}

// Reads the input in blocks until it ends, each batch the whole lines of a block (a line
// longer than a block makes its batch longer); false when the input could not be read.
bool readBatches(FILE* input, const BatchArguments& arguments, Stream* stream) {
    bool formatKnown = false;
    size_t lineNumber = 0;
    std::string carried;  // the start of a line that the last block cut off
    bool ended = false;
    while (!ended) {
        auto batch = std::make_unique<Batch>();
        batch->text = std::move(carried);
        carried.clear();
        size_t lastEnd = std::string::npos;
        while (lastEnd == std::string::npos && !ended) {
            const size_t had = batch->text.size();
            batch->text.resize(had + BATCH_BYTES);
            const size_t read = fread(batch->text.data() + had, 1, BATCH_BYTES, input);
            batch->text.resize(had + read);
            ended = read < BATCH_BYTES;
            lastEnd = batch->text.rfind('\n');
        }
        if (!ended) {
            carried.assign(batch->text, lastEnd + 1);
            batch->text.resize(lastEnd + 1);
        }
        batch->bytes = batch->text.size();
        fileLines(batch.get(), &lineNumber, &formatKnown, arguments, stream);
        if (!batch->lines.empty()) {
            stream->push(std::move(batch));
        }
    }
    return ferror(input) == 0;
}

uint64_t sizeOf(FILE* file) {
    struct stat status;
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)
               ? static_cast<uint64_t>(status.st_size)
               : 0;
}

void printSummary(const Tally& tally, double seconds) {
    const uint64_t lines = tally.results + tally.empty + tally.errors;
    char text[200];
    snprintf(text, sizeof text,
             "%llu lines: %llu results (%llu of them empty), %llu errors; %.2f s, %.0f pairs/s",
             static_cast<unsigned long long>(lines),
             static_cast<unsigned long long>(tally.results + tally.empty),
             static_cast<unsigned long long>(tally.empty),
             static_cast<unsigned long long>(tally.errors), seconds,
             seconds > 0 ? static_cast<double>(lines) / seconds : 0.0);
    printProblem(text, "", "");
}

}  // namespace

int runStream(const BatchArguments& arguments) {
    // Every pair allocates and frees on its own thread: without room kept at the top of each
    // thread's heap, the heaps grow and shrink with every batch, and each change waits for the
    // others on the process's memory map.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    static char outputBuffer[1 << 20];
    setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    const char* name = arguments.input != nullptr ? arguments.input : "-";
    FILE* input;
    std::string problem;
    if (!openInput(name, false, &input, &problem)) {
        printInputProblem(name, problem);
        return EXIT_UNUSABLE_INPUT;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t workers =
        arguments.jobs > 0 ? static_cast<size_t>(arguments.jobs) : (cores > 0 ? cores : 1);
    Stream stream(arguments, workers);
    ProgressBar progress(sizeOf(input));
    Tally tally;
    bool written = true;
    std::vector<std::thread> threads;
    std::thread writer([&] { written = stream.write(&progress, &tally); });
    bool read = true;
    std::thread reader([&] {
        read = readBatches(input, arguments, &stream);
        stream.finishInput();
    });
    for (size_t i = 0; i < workers; ++i) {
        threads.emplace_back([&] { stream.work(); });
    }
    reader.join();
    for (std::thread& thread : threads) {
        thread.join();
    }
    writer.join();
    progress.clear();
    if (input != stdin) {
        fclose(input);
    }
    if (!read) {
        printInputProblem(name, "cannot read: " + std::string(strerror(errno)));
        return EXIT_UNUSABLE_INPUT;
    }
    if (!written || fflush(stdout) != 0 || ferror(stdout)) {
        printProblem("cannot write to standard output: ", strerror(errno), "");
        return EXIT_UNUSABLE_INPUT;
    }
    printSummary(tally, progress.secondsSinceStart());
    return tally.errors == 0 ? EXIT_RESULT : EXIT_SOME_LINES_FAILED;
}
