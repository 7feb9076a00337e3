#include "platform/store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A save file in a fresh temporary folder, removed afterwards.
class TempSave {
  public:
    TempSave() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~TempSave() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    std::string file() const { return (dir_ / "game.db").string(); }

  private:
    fs::path dir_;
};

std::vector<std::string> keyNames(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back("key " + std::to_string(i));
    return keys;
}

// One Store::set of a changed number; the queued writes are committed out of
// the timing every thousand sets.
void BM_StoreSet(benchmark::State& state) {
    TempSave dir;
    plat::StoreFile file(dir.file());
    plat::Store& store = file.open("bench", "progress");
    const auto keys = keyNames(100);
    int i = 0;
    for (auto _ : state) {
        store.set(keys[static_cast<size_t>(i % 100)], plat::Value(i));
        if (++i % 1000 == 0) {
            state.PauseTiming();
            file.commit();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StoreSet);

// One frame that changes 100 keys and commits them to a file on disk.
void BM_FrameCommit100(benchmark::State& state) {
    TempSave dir;
    plat::StoreFile file(dir.file());
    plat::Store& store = file.open("bench", "progress");
    const auto keys = keyNames(100);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const auto& key : keys)
            store.set(key, plat::Value(frame));
        file.commit();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_FrameCommit100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
