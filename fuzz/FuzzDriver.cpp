// The engine of a fuzz target where libFuzzer is not linked (a build with GCC, the sanitized
// CI build among them): it calls the target's LLVMFuzzerTestOneInput with every input of the
// corpus folders and files named on the command line, then with inputs made from them by
// random changes until the time or the count of runs is spent. It understands the libFuzzer
// options a run of the project uses, so a target is started alike under either engine:
//   -max_total_time=S  seconds of changed inputs after the corpus (default 10)
//   -runs=N            at most N changed inputs (default: no limit but the time)
//   -seed=N            the first random number (default: from the clock), printed
//   -timeout=S         an input that runs longer is a hang (default 10)
//   -max_len=N         changed inputs grow to at most N bytes (default 64 KiB)
//   -dict=FILE         libFuzzer's dictionary form: one "token" a line, put in at random
// It ends with 0 after a run without fault and prints how many inputs it tried. A hang is
// reported and ends the run with 1; a crash ends it through the sanitizer's report. The input
// being run is always in the file last-input of the working folder, written before it runs (a
// sanitizer that ends the process at once leaves it there) and removed after a run without
// fault; a hang, and a crash the process lives to see, also keep it as hang-<hash> or
// crash-<hash>.
// Without coverage feedback the changes are blind: a seed corpus of real documents is what
// leads them into the reader's depths.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// The sanitizers' hook, there only in a sanitized build.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// The input being run, for the report of a crash or a hang.
const Bytes* current = nullptr;
std::atomic<int64_t> currentSince{0}; // steady-clock milliseconds; 0 between inputs

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

uint64_t fnv1a(const Bytes& bytes)
{
    uint64_t hash = 1469598103934665603ull;
    for (const uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Writes the input being run to <kind>-<hash>; only calls that are safe in a dying process.
void keepCurrent(const char* kind)
{
    if (!current)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "%s-%016llx", kind, static_cast<unsigned long long>(fnv1a(*current)));
    if (FILE* file = std::fopen(name, "wb")) {
        std::fwrite(current->data(), 1, current->size(), file);
        std::fclose(file);
        std::fprintf(stderr, "fuzz: the input is kept in %s (%zu bytes)\n", name, current->size());
    }
}

void onDeath()
{
    keepCurrent("crash");
}

void onSignal(int number)
{
    keepCurrent("crash");
    std::signal(number, SIG_DFL);
    std::raise(number);
}

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A dictionary line: "token" with \\, \" and \xHH escapes; comments and names before = pass.
bool parseToken(const std::string& line, Bytes& token)
{
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    if (open == std::string::npos || close <= open || line.find('#') < open)
        return false;
    token.clear();
    for (size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\' || i + 1 >= close) {
            token.push_back(static_cast<uint8_t>(line[i]));
        } else if (line[i + 1] == 'x' && i + 3 < close) {
            token.push_back(static_cast<uint8_t>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else {
            token.push_back(static_cast<uint8_t>(line[++i]));
        }
    }
    return !token.empty();
}

struct Options {
    double maxTotalTime = 10;
    long long runs = -1;
    unsigned seed = 0;
    int timeout = 10;
    size_t maxLen = 65536;
    std::vector<Bytes> dictionary;
    std::vector<std::filesystem::path> inputs;
};

Options parse(int argc, char** argv)
{
    Options options;
    options.seed = static_cast<unsigned>(nowMs());
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&argument](const char* name) -> const char* {
            const size_t length = std::strlen(name);
            return argument.compare(0, length, name) == 0 ? argument.c_str() + length : nullptr;
        };
        if (const char* v = value("-max_total_time=")) {
            options.maxTotalTime = std::atof(v);
        } else if (const char* v = value("-runs=")) {
            options.runs = std::atoll(v);
        } else if (const char* v = value("-seed=")) {
            options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (const char* v = value("-timeout=")) {
            options.timeout = std::max(1, std::atoi(v));
        } else if (const char* v = value("-max_len=")) {
            options.maxLen = std::max<size_t>(1, std::strtoull(v, nullptr, 10));
        } else if (const char* v = value("-dict=")) {
            std::ifstream in(v);
            Bytes token;
            for (std::string line; std::getline(in, line);)
                if (parseToken(line, token))
                    options.dictionary.push_back(token);
        } else if (argument.starts_with('-')) {
            std::fprintf(stderr, "fuzz: option %s is not known here and is passed over\n", argv[i]);
        } else {
            options.inputs.emplace_back(argument);
        }
    }
    return options;
}

std::vector<Bytes> readCorpus(const Options& options)
{
    std::vector<std::filesystem::path> files;
    for (const auto& input : options.inputs) {
        std::error_code error;
        if (std::filesystem::is_directory(input, error)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(input, error))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(input, error)) {
            files.push_back(input);
        } else {
            std::fprintf(stderr, "fuzz: %s is neither a file nor a folder\n", input.c_str());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Bytes> corpus;
    for (const auto& file : files)
        corpus.push_back(readFile(file));
    return corpus;
}

class Mutator {
public:
    Mutator(unsigned seed, const std::vector<Bytes>& corpus, const std::vector<Bytes>& dictionary,
            size_t maxLen)
        : random_(seed), corpus_(corpus), dictionary_(dictionary), maxLen_(maxLen)
    {
    }

    Bytes next()
    {
        Bytes input = corpus_.empty() ? Bytes() : corpus_[below(corpus_.size())];
        const size_t changes = 1 + below(8);
        for (size_t i = 0; i < changes; ++i)
            change(input);
        if (input.size() > maxLen_)
            input.resize(maxLen_);
        return input;
    }

private:
    size_t below(size_t bound)
    {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
    }

    Bytes randomPiece()
    {
        if (!dictionary_.empty() && below(3) != 0)
            return dictionary_[below(dictionary_.size())];
        static const uint8_t interesting[] = {0x00, 0x01, 0x7f, 0x80, 0xff, '{', '}',
                                              '\\', ';',  ' ',  '0',  '9',  '-'};
        Bytes piece(1 + below(4));
        for (uint8_t& byte : piece)
            byte = below(2) ? interesting[below(sizeof interesting)] : static_cast<uint8_t>(below(256));
        return piece;
    }

    void change(Bytes& input)
    {
        const size_t at = below(input.size() + 1);
        switch (below(7)) {
        case 0: // flip a bit
            if (!input.empty())
                input[below(input.size())] ^= static_cast<uint8_t>(1u << below(8));
            break;
        case 1: { // put a piece in
            const Bytes piece = randomPiece();
            input.insert(input.begin() + at, piece.begin(), piece.end());
            break;
        }
        case 2: { // write a piece over
            const Bytes piece = randomPiece();
            for (size_t i = 0; i < piece.size() && at + i < input.size(); ++i)
                input[at + i] = piece[i];
            break;
        }
        case 3: // cut a range out
            if (at < input.size())
                input.erase(input.begin() + at,
                            input.begin() + at + 1 + below(std::min<size_t>(input.size() - at, 64)));
            break;
        case 4: // repeat a range
            if (at < input.size()) {
                const size_t length = 1 + below(std::min<size_t>(input.size() - at, 256));
                const Bytes range(input.begin() + at, input.begin() + at + length);
                const size_t times = 1 + below(16);
                for (size_t t = 0; t < times && input.size() + range.size() <= maxLen_; ++t)
                    input.insert(input.begin() + at, range.begin(), range.end());
            }
            break;
        case 5: // cut short
            input.resize(at);
            break;
        case 6: // a piece of another input
            if (!corpus_.empty()) {
                const Bytes& other = corpus_[below(corpus_.size())];
                if (!other.empty()) {
                    const size_t from = below(other.size());
                    const size_t length = 1 + below(std::min<size_t>(other.size() - from, 512));
                    input.insert(input.begin() + at, other.begin() + from, other.begin() + from + length);
                }
            }
            break;
        }
    }

    std::mt19937_64 random_;
    const std::vector<Bytes>& corpus_;
    const std::vector<Bytes>& dictionary_;
    size_t maxLen_;
};

// The file last-input, which holds the input being run.
int lastInput = -1;

void run(const Bytes& input)
{
    if (lastInput >= 0) {
        [[maybe_unused]] const ssize_t written = pwrite(lastInput, input.data(), input.size(), 0);
        [[maybe_unused]] const int cut = ftruncate(lastInput, static_cast<off_t>(input.size()));
    }
    current = &input;
    currentSince = nowMs();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    currentSince = 0;
    current = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const Options options = parse(argc, argv);
    // A sanitized build reports the fault itself and calls back before it ends; elsewhere the
    // fault's signal is caught, the input kept and the signal raised again.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(onDeath);
    } else {
        for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(number, onSignal);
    }

    // A hang is an input that runs past the timeout: the watch reports it and ends the run.
    std::atomic<bool> ended{false};
    std::thread watch([&ended, &options] {
        while (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int64_t since = currentSince;
            if (since != 0 && nowMs() - since > int64_t(options.timeout) * 1000) {
                std::fprintf(stderr, "fuzz: hang: an input ran longer than %d s\n", options.timeout);
                keepCurrent("hang");
                std::fflush(stderr);
                _exit(1);
            }
        }
    });

    lastInput = open("last-input", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::vector<Bytes> corpus = readCorpus(options);
    const auto start = Clock::now();
    for (const Bytes& input : corpus)
        run(input);
    const double corpusSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    Mutator mutator(options.seed, corpus, options.dictionary, options.maxLen);
    long long tried = 0;
    const auto mutationStart = Clock::now();
    while ((options.runs < 0 || tried < options.runs) &&
           std::chrono::duration<double>(Clock::now() - mutationStart).count() < options.maxTotalTime) {
        run(mutator.next());
        ++tried;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - mutationStart).count();
    ended = true;
    watch.join();
    if (lastInput >= 0) {
        close(lastInput);
        unlink("last-input");
    }
    std::printf("fuzz: %s: %zu corpus inputs in %.1f s, then %lld changed inputs in %.1f s (seed %u); "
                "0 crashes, 0 hangs\n",
                argv[0], corpus.size(), corpusSeconds, tried, seconds, options.seed);
    return 0;
}
