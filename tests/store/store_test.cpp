#include "platform/log.h"
#include "platform/store.h"
#include "tests/store/sample_values.h"
#include "tests/store/unwritable_vfs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace plat {
// Failed comparisons show the stored form of the values.
void PrintTo(const Value& v, std::ostream* os) {
    *os << v.encode();
}
} // namespace plat

namespace {

namespace fs = std::filesystem;
using plat::Store;
using plat::StoreFile;
using plat::Value;
using Strings = std::vector<std::string>;

class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

struct LogCapture {
    std::vector<std::pair<plat::log::Level, std::string>> lines;
    LogCapture() {
        plat::log::setSink([this](plat::log::Level l, const std::string& m) { lines.emplace_back(l, m); });
    }
    ~LogCapture() { plat::log::setSink(nullptr); }
    // The first error line mentioning every given text, or "" if none does.
    std::string errorWith(const Strings& texts) const {
        for (const auto& [level, line] : lines) {
            if (level != plat::log::Level::Error) continue;
            bool all = true;
            for (const auto& t : texts)
                all = all && line.find(t) != std::string::npos;
            if (all) return line;
        }
        return "";
    }
};

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Runs raw SQL on a file, to make save files the game itself would never write.
void runSql(const std::string& p, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The helper process, with its standard output on a pipe.
struct Helper {
    pid_t pid = -1;
    int out = -1;

    explicit Helper(const Strings& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<std::string> all{STORE_HELPER};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, STORE_HELPER, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out = fds[0];
    }
    ~Helper() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            wait();
        }
        if (out >= 0) close(out);
    }
    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
    // Reads until the output holds a whole line (true) or the helper closes it.
    bool readLine(std::string& text) {
        char buf[4096];
        while (text.find('\n') == std::string::npos) {
            ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return false;
            text.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    void readRest(std::string& text) {
        char buf[4096];
        ssize_t n;
        while ((n = read(out, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<size_t>(n));
    }
};

// --- Saving across processes -------------------------------------------------

using StoreFileTest = TempDir;

TEST_F(StoreFileTest, ValuesWrittenByAnotherProcessReadBackExactly) {
    std::string file = path("saves/slot one/game.db"); // the folders do not exist yet
    {
        Helper writer({"write", file});
        ASSERT_GT(writer.pid, 0);
        int status = writer.wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    {
        StoreFile f(file);
        EXPECT_EQ(f.setAside(), "");
        Store& progress = f.open("lab", "progress");
        EXPECT_EQ(&progress, &f.open("lab", "progress"));

        auto expected = store_test::sampleValues();
        Strings expectedKeys;
        for (const auto& [key, value] : expected) {
            expectedKeys.push_back(key);
            EXPECT_EQ(progress.get(key), value) << "key '" << key << "'";
        }
        // "will vanish" was set to undefined before the commit, which removes it.
        EXPECT_EQ(progress.keys(), expectedKeys);
        EXPECT_FALSE(progress.has("will vanish"));
        EXPECT_EQ(f.open("lab", "settings").get("volume"), Value(0.5));
        EXPECT_EQ(f.open("attic", "progress").get("door open"), Value("other module"));

        progress.clear();
        progress.set("after clear", Value(7)); // in the same frame as the clear: must outlive it
        EXPECT_EQ(progress.keys(), Strings{"after clear"});
        f.commit();
        EXPECT_FALSE(f.hasPending());
    }
    StoreFile again(file);
    EXPECT_EQ(again.open("lab", "progress").keys(), Strings{"after clear"});
    EXPECT_EQ(again.open("lab", "progress").get("after clear"), Value(7));
    EXPECT_EQ(again.open("lab", "settings").get("volume"), Value(0.5));
    EXPECT_EQ(again.open("attic", "progress").get("door open"), Value("other module"));
}

TEST_F(StoreFileTest, WriterKilledMidFrameLeavesOneWholeFrame) {
    std::string file = path("game.db");
    constexpr int kKeys = 100;
    unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    int previous = 0;
    for (int round = 0; round < 6; ++round) {
        int delayUs = std::uniform_int_distribution<int>(0, 40000)(rng);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delayUs) + "us in");
        std::string output;
        {
            Helper writer({"frames", file, std::to_string(kKeys)});
            ASSERT_GT(writer.pid, 0);
            ASSERT_TRUE(writer.readLine(output)) << "the writer stopped before its first frame";
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            kill(writer.pid, SIGKILL);
            int status = writer.wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            writer.readRest(output);
        }
        // The writer prints each frame once its commit returned.
        output.erase(output.rfind('\n'));
        size_t lineStart = output.rfind('\n');
        int lastCommitted = std::stoi(output.substr(lineStart == std::string::npos ? 0 : lineStart + 1));

        StoreFile f(file);
        ASSERT_EQ(f.setAside(), "");
        Store& frames = f.open("lab", "frames");
        ASSERT_EQ(frames.keys().size(), static_cast<size_t>(kKeys));
        int frame = frames.get("k0").asInt();
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(frames.get("k" + std::to_string(k)), Value(frame)) << "key k" << k;
        EXPECT_GE(frame, lastCommitted);
        EXPECT_LE(frame, lastCommitted + 1);
        EXPECT_GT(frame, previous);
        previous = frame;
    }
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

// --- Damaged and unusable files ----------------------------------------------

void writeGarbage(const std::string& file) {
    std::mt19937 rng(7);
    std::string bytes(6000, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(rng());
    writeFile(file, bytes);
}

void writeRealSave(const std::string& file) {
    StoreFile f(file);
    Store& s = f.open("lab", "progress");
    for (int i = 0; i < 400; ++i)
        s.set("key " + std::to_string(i), Value(std::string(100, 'a' + i % 26)));
}

void writeTruncatedSave(const std::string& file) {
    writeRealSave(file);
    fs::resize_file(file, fs::file_size(file) / 2);
}

void writeOtherDatabase(const std::string& file) {
    runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1)");
}

void writeUndecodableValue(const std::string& file) {
    writeRealSave(file);
    runSql(file, "UPDATE entries SET value = 'n12' WHERE key = 'key 3'");
}

struct DamageCase {
    const char* name;
    void (*make)(const std::string& file);
};

class DamagedStoreFile : public TempDir, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreFile, IsMovedAsideAndAFreshSaveStartsInItsPlace) {
    std::string file = path("game.db");
    GetParam().make(file);
    ASSERT_FALSE(fs::exists(file + "-wal"));
    std::string original = readFile(file);
    ASSERT_FALSE(original.empty());
    writeFile(file + ".damaged-1", "an older damaged save"); // its name is taken
    std::string aside = file + ".damaged-2";

    {
        LogCapture log;
        StoreFile f(file);
        EXPECT_EQ(f.setAside(), aside);
        EXPECT_NE(log.errorWith({file, aside}), "") << "no error line names the file and where it went";
        Store& s = f.open("lab", "progress");
        EXPECT_TRUE(s.keys().empty());
        s.set("fresh", Value("start"));
        s.flush();
    }
    EXPECT_EQ(readFile(aside), original);
    EXPECT_EQ(readFile(file + ".damaged-1"), "an older damaged save");

    LogCapture log;
    StoreFile again(file);
    EXPECT_EQ(again.setAside(), "");
    EXPECT_EQ(again.open("lab", "progress").keys(), Strings{"fresh"});
    EXPECT_EQ(again.open("lab", "progress").get("fresh"), Value("start"));
    EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedStoreFile,
                         ::testing::Values(DamageCase{"Garbage", writeGarbage},
                                           DamageCase{"Truncated", writeTruncatedSave},
                                           DamageCase{"OtherDatabase", writeOtherDatabase},
                                           DamageCase{"UndecodableValue", writeUndecodableValue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFileTest, UnusableFolderKeepsProgressInMemory) {
    writeFile(path("not a folder"), "x");
    std::string file = path("not a folder/game.db");
    LogCapture log;
    StoreFile f(file);
    EXPECT_NE(log.errorWith({file}), "");
    EXPECT_EQ(f.setAside(), "");
    Store& s = f.open("lab", "progress");
    s.set("door open", Value(true));
    f.commit();
    EXPECT_FALSE(f.hasPending());
    EXPECT_EQ(s.get("door open"), Value(true));
    EXPECT_EQ(readFile(path("not a folder")), "x");
}

// --- A save that can be read but not written ---------------------------------

// A save as a game writes it: progress in two stores, committed, the file closed.
void writeSave(const std::string& file) {
    StoreFile f(file);
    f.open("launcher", "room1").set("completed4", Value(true));
    f.open("level-4", "abcd").set("saved", Value("yes"));
    f.commit();
}

struct UnwritableCase {
    const char* name;
    const char* vfs;
    const char* why; // what the player is told
};

class UnwritableSave : public TempDir, public ::testing::WithParamInterface<UnwritableCase> {};

// Opened read-only, the save shows what it holds; nothing of it is written over
// or set aside, and the player can be told why progress is not saved.
TEST_P(UnwritableSave, IsReadAsItStandsAndNeverWritten) {
    store_test::registerUnwritableVfs();
    const std::string file = path("escape.db");
    writeSave(file);
    const std::string before = readFile(file);
    {
        LogCapture log;
        StoreFile f(file, GetParam().vfs);
        EXPECT_TRUE(f.readOnly());
        EXPECT_EQ(f.notSaved(), GetParam().why);
        EXPECT_EQ(f.setAside(), "");
        EXPECT_EQ(f.open("launcher", "room1").get("completed4"), Value(true));
        EXPECT_EQ(f.open("level-4", "abcd").get("saved"), Value("yes"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.errorWith({file, "progress is not saved", GetParam().why}), "") << log.lines[0].second;

        // Play goes on in memory, and no commit complains.
        Store& s = f.open("level-4", "abcd");
        s.set("saved", Value("changed"));
        s.set("door open", Value(true));
        f.open("launcher", "room1").clear();
        f.commit();
        EXPECT_FALSE(f.hasPending());
        EXPECT_EQ(s.get("door open"), Value(true));
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(readFile(file), before);
    for (const char* extra : {".damaged-1", "-journal"})
        EXPECT_FALSE(fs::exists(file + extra)) << extra;
    StoreFile again(file);
    EXPECT_FALSE(again.readOnly());
    EXPECT_EQ(again.notSaved(), "");
    EXPECT_EQ(again.open("level-4", "abcd").get("saved"), Value("yes"));
    EXPECT_EQ(again.open("launcher", "room1").get("completed4"), Value(true));
}

INSTANTIATE_TEST_SUITE_P(Store, UnwritableSave,
                         ::testing::Values(UnwritableCase{"ReadOnlyFolder", store_test::kReadOnlyVfs,
                                                          "the save file cannot be written"},
                                           UnwritableCase{"DiskFull", store_test::kDiskFullVfs,
                                                          "the disk is full"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no save yet there is nothing to read: memory only, and the player is told.
TEST_F(StoreFileTest, NoSaveYetOnAFullDiskKeepsProgressInMemory) {
    store_test::registerUnwritableVfs();
    LogCapture log;
    StoreFile f(path("escape.db"), store_test::kDiskFullVfs);
    EXPECT_FALSE(f.readOnly());
    EXPECT_EQ(f.notSaved(), "the disk is full");
    EXPECT_EQ(log.lines.size(), 1u);
    f.open("lab", "progress").set("door open", Value(true));
    f.commit();
    EXPECT_EQ(f.open("lab", "progress").get("door open"), Value(true));
}

// A real read-only folder, and a file of another owner's making (read-only to
// us): only when not root, for whom neither stops a write.
TEST_F(StoreFileTest, ReadOnlyFolderAndFileAsAUserSeesThem) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through read-only modes";
    struct Case {
        const char* name;
        fs::perms folder, file;
        const char* why;
    };
    const Case cases[] = {
        {"folder", fs::perms::owner_read | fs::perms::owner_exec,
         fs::perms::owner_read | fs::perms::owner_write, "the save folder is read-only"},
        {"file", fs::perms::owner_all, fs::perms::owner_read, "the save file is read-only"},
    };
    for (const Case& c : cases) {
        fs::path folder = dir_ / c.name;
        fs::create_directories(folder);
        std::string file = (folder / "escape.db").string();
        writeSave(file);
        fs::permissions(file, c.file);
        fs::permissions(folder, c.folder);
        {
            LogCapture log;
            StoreFile f(file);
            EXPECT_TRUE(f.readOnly()) << c.name;
            EXPECT_EQ(f.notSaved(), c.why) << c.name;
            EXPECT_EQ(f.open("level-4", "abcd").get("saved"), Value("yes")) << c.name;
        }
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// --- The stored value format -------------------------------------------------

TEST(ValueEncoding, TrickyValuesRoundTrip) {
    using namespace std::string_literals;
    const Value cases[] = {
        Value("12:34"),
        Value("s3:abc"),
        Value("n1;"),
        Value("line\nbreak; and a : colon"),
        Value("nul\0inside"s),
        Value(""),
        Value(Value::List{}),
        Value(Value::List{Value::List{Value::List{}}, Value::List{}}),
        Value(Value::List{Value(), Value(false), Value("3:x"), Value(Value::List{Value(-2), Value("")})}),
        Value(-0.5),
        Value(-1e308),
        Value(0.1),
        Value(1.0 / 3),
        Value(4.9e-324),
        Value(-HUGE_VAL),
        Value(123456789012345678.0),
    };
    for (const Value& v : cases) {
        bool ok = false;
        EXPECT_EQ(Value::decode(v.encode(), &ok), v) << v.encode();
        EXPECT_TRUE(ok) << v.encode();
    }
    // Each kind has its own form, so "1", 1 and true never read back as each other.
    EXPECT_NE(Value("1").encode(), Value(1).encode());
    EXPECT_NE(Value("t").encode(), Value(true).encode());
    EXPECT_NE(Value(Value::List{}).encode(), Value("").encode());
}

TEST(ValueEncoding, DecodeRejectsMalformedText) {
    std::string tooDeep;
    for (int i = 0; i < 1000; ++i)
        tooDeep += "l1:";
    tooDeep += "u";
    const std::string cases[] = {
        "",      "x",
        "U",     "n;",
        "n1",    "n1x;",
        "s3:ab", "s2:abc",
        "s-1:",  "s:abc",
        "s3",    "l2:t",
        "l1:tt", "l1:",
        "l:",    "tt",
        "n1;;",  "u ",
        " u",    "l1:s",
        "s1a:x", "s99999999999999999999:a",
        tooDeep,
    };
    for (const std::string& text : cases) {
        bool ok = true;
        EXPECT_TRUE(Value::decode(text, &ok).isUndefined()) << "'" << text << "'";
        EXPECT_FALSE(ok) << "'" << text << "'";
    }
}

} // namespace
