// The replay driver: runs fuzz harnesses over checked-in inputs without libFuzzer, so a plain
// g++ build (and its sanitizer run) catches a regression.
//
//   FuzzReplay NAME PATH...    harness NAME over each file, and each file below each folder
//   FuzzReplay --list          the harness names
//
// An input fails the run when the harness crashes (the sanitizers report it), takes more than
// kMaxSeconds, or holds more than kMaxBytes at once: live heap bytes under the sanitizers (which
// count every allocation), the growth of the peak resident size otherwise. A missing path fails
// too, so a moved corpus cannot pass unnoticed.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#define RULO_FUZZ_HARNESS(name) extern "C" int RuloFuzz_##name(const std::uint8_t* data, std::size_t size);
#include "FuzzHarnesses.inc"
#undef RULO_FUZZ_HARNESS

namespace {

constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
constexpr auto kMaxSeconds = std::chrono::seconds(5);

struct Harness {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

#define RULO_FUZZ_HARNESS(name) {#name, RuloFuzz_##name},
const Harness kHarnesses[] = {
#include "FuzzHarnesses.inc"
};
#undef RULO_FUZZ_HARNESS

void Say(const char* text) { (void)!::write(2, text, std::strlen(text)); }

#if defined(__SANITIZE_ADDRESS__)
#define RULO_FUZZ_COUNTS_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RULO_FUZZ_COUNTS_HEAP 1
#endif
#endif

#ifdef RULO_FUZZ_COUNTS_HEAP
}  // namespace

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                               void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
// One allocation past the limit is refused at once instead of taking the memory first.
const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
}

namespace {

std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};
std::atomic<bool> g_counting{false};

void MallocHook(const volatile void*, std::size_t size) {
    const std::int64_t live = g_live.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
    std::int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    // Stop before the machine runs out: the input has failed already.
    if (g_counting && live > static_cast<std::int64_t>(kMaxBytes)) {
        Say("FuzzReplay: the input holds more than 256 MB at once\n");
        ::_exit(1);
    }
}

void FreeHook(const volatile void* p) {
    if (p) g_live.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
}

void InstallCounter() { __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook); }

void StartCounting() {
    g_peak = g_live.load();
    g_counting = true;
}

// Bytes held at once during the input, beyond what was held before it.
std::size_t StopCounting(std::int64_t before) {
    g_counting = false;
    return static_cast<std::size_t>(std::max<std::int64_t>(g_peak.load() - before, 0));
}

std::int64_t Held() { return g_live.load(); }
#else
void InstallCounter() {}

std::int64_t ResidentKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field));
    }
    return 0;
}

// Writing 5 to clear_refs resets the peak resident size, so each input gets its own.
void StartCounting() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::size_t StopCounting(std::int64_t beforeKb) {
    return static_cast<std::size_t>(std::max<std::int64_t>(ResidentKb("VmHWM:") - beforeKb, 0)) * 1024;
}

std::int64_t Held() { return ResidentKb("VmRSS:"); }
#endif

// Ends the process when one input runs past the time limit (a hang never returns to be measured).
class Watchdog {
public:
    Watchdog() : m_thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Start(const std::string& input) {
        std::lock_guard lock(m_mutex);
        m_input = input;
        m_deadline = std::chrono::steady_clock::now() + kMaxSeconds;
        m_armed = true;
        m_wake.notify_all();
    }
    void Stop() {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
            } else if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed &&
                       std::chrono::steady_clock::now() >= m_deadline) {
                const std::string text = "FuzzReplay: " + m_input + " takes more than 5 s\n";
                Say(text.c_str());
                ::_exit(1);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_input;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_quit = false;
    std::thread m_thread;
};

std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    InstallCounter();
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const Harness& h : kHarnesses) std::printf("%s\n", h.name);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: FuzzReplay NAME PATH... | FuzzReplay --list\n");
        return 2;
    }
    const auto harness = std::find_if(std::begin(kHarnesses), std::end(kHarnesses), [&](const Harness& h) { return argv[1] == std::string_view(h.name); });
    if (harness == std::end(kHarnesses)) {
        std::fprintf(stderr, "FuzzReplay: no harness '%s'\n", argv[1]);
        return 2;
    }

    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(path, ec)) {
            inputs.push_back(path);
        } else {
            std::fprintf(stderr, "FuzzReplay: no file or folder %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());

    Watchdog watchdog;
    int failed = 0;
    for (const std::filesystem::path& input : inputs) {
        const std::vector<std::uint8_t> bytes = Read(input);
        const std::int64_t before = Held();
        const auto start = std::chrono::steady_clock::now();
        watchdog.Start(input.string());
        StartCounting();
        harness->run(bytes.data(), bytes.size());
        const std::size_t held = StopCounting(before);
        watchdog.Stop();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s %s: %.0f ms, %.1f MB\n", harness->name, input.string().c_str(), ms, held / 1048576.0);
        if (held > kMaxBytes) {
            std::fprintf(stderr, "FuzzReplay: %s holds more than 256 MB at once\n", input.string().c_str());
            ++failed;
        }
    }
    std::printf("%s: %zu inputs, %d failed\n", harness->name, inputs.size(), failed);
    return failed == 0 ? 0 : 1;
}
