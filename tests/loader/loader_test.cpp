#include "platform/loader.h"
#include "platform/log.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kModulesDir = LOADER_TEST_MODULES_DIR;

// Captures log lines for the length of a test.
class LoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::log::setSink([this](plat::log::Level level, const std::string& msg) {
            lines.push_back({level, msg});
        });
    }
    void TearDown() override { plat::log::setSink(nullptr); }

    struct Line {
        plat::log::Level level;
        std::string msg;
    };
    std::vector<Line> lines;
};

// True while the library at path is mapped into the process.
bool stillLoaded(const std::string& path) {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);
    return true;
}

TEST(ModulePaths, PathForNamesLevelFileWithoutLeadingZeros) {
    plat::ModuleLoader loader("/some/levels");
    EXPECT_EQ(loader.pathFor(1), "/some/levels/level-1.so");
    EXPECT_EQ(loader.pathFor(7), "/some/levels/level-7.so");
    EXPECT_EQ(loader.pathFor(30), "/some/levels/level-30.so");
}

TEST(ModulePaths, NumbersOutsideTheLevelRangeHaveNoPath) {
    plat::ModuleLoader loader(kModulesDir);
    for (int level : {0, -1, 31, 100, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(loader.pathFor(level), "") << level;
        EXPECT_FALSE(loader.installed(level)) << level;
    }
}

TEST(ModulePaths, InstalledLooksForLevelFile) {
    plat::ModuleLoader loader(kModulesDir);
    EXPECT_TRUE(loader.installed(1));
    EXPECT_TRUE(loader.installed(6)); // exists, even though it will not load
    EXPECT_FALSE(loader.installed(7));
    EXPECT_FALSE(loader.installed(30));
}

TEST(ModulePaths, DefaultFolderIsLevelsBesideExecutable) {
    EXPECT_EQ(fs::canonical(plat::executableDir()), fs::canonical(LOADER_TEST_EXE_DIR));
    plat::ModuleLoader loader;
    EXPECT_EQ(loader.dir(), plat::executableDir() + "/levels");
    EXPECT_EQ(loader.pathFor(3), plat::executableDir() + "/levels/level-3.so");
}

TEST_F(LoaderTest, GoodModuleLoadsAndUnloads) {
    plat::ModuleLoader loader(kModulesDir);
    const std::string path = loader.pathFor(1);
    {
        auto module = loader.load(1);
        ASSERT_NE(module, nullptr) << loader.error();
        EXPECT_EQ(loader.error(), "");
        EXPECT_EQ(module->path(), path);
        EXPECT_EQ(module->entry().apiVersion, plat::kModuleApiVersion);
        EXPECT_STREQ(module->entry().title, "Test room");
        EXPECT_NE(module->entry().createRoot, nullptr);
        EXPECT_TRUE(stillLoaded(path));
    }
    EXPECT_FALSE(stillLoaded(path)) << "the module's library stays mapped after the module is gone";
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoaderTest, SuccessClearsEarlierError) {
    plat::ModuleLoader loader(kModulesDir);
    EXPECT_EQ(loader.load(7), nullptr);
    EXPECT_NE(loader.error(), "");
    auto module = loader.load(1);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(loader.error(), "");
}

struct LoadFailure {
    const char* name;
    int level;
    const char* reason;
};
void PrintTo(const LoadFailure& f, std::ostream* os) {
    *os << f.name;
}

class LoadFailureTest : public LoaderTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, RefusedWithReasonLoggedAndNothingLeftLoaded) {
    const LoadFailure& c = GetParam();
    plat::ModuleLoader loader(kModulesDir);
    const std::string path = loader.pathFor(c.level);

    EXPECT_EQ(loader.load(c.level), nullptr);

    EXPECT_NE(loader.error().find(c.reason), std::string::npos) << loader.error();
    EXPECT_NE(loader.error().find(path), std::string::npos) << loader.error();
    EXPECT_EQ(loader.error().find('\n'), std::string::npos) << loader.error();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, plat::log::Level::Error);
    EXPECT_EQ(lines[0].msg, loader.error());
    EXPECT_FALSE(stillLoaded(path));
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToFail, LoadFailureTest,
    ::testing::Values(LoadFailure{"MissingFile", 7, "file not found"},
                      LoadFailure{"NoEntryPoint", 2, "no escape_module_entry entry point"},
                      LoadFailure{"WrongVersion", 3, "built for module version 2, this game needs version 1"},
                      LoadFailure{"NullEntry", 4, "returned no module description"},
                      LoadFailure{"NullCreateRoot", 5, "no createRoot function"},
                      LoadFailure{"NotALibrary", 6, "not a loadable library"}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, LoadFileReportsMissingFileAndNonLibrary) {
    plat::ModuleLoader loader(kModulesDir);
    EXPECT_EQ(loader.loadFile(kModulesDir + "/nowhere.so"), nullptr);
    EXPECT_NE(loader.error().find("file not found"), std::string::npos) << loader.error();
    EXPECT_EQ(loader.loadFile(kModulesDir), nullptr); // a folder
    EXPECT_NE(loader.error().find("not a loadable library"), std::string::npos) << loader.error();
    EXPECT_EQ(loader.loadFile(""), nullptr);
    EXPECT_NE(loader.error().find("file not found"), std::string::npos) << loader.error();
    EXPECT_EQ(lines.size(), 3u);
}

// Level numbers are checked before any path is built, so even a perfectly good module
// file named after an out-of-range number is never opened.
TEST_F(LoaderTest, OutOfRangeLevelIsRefusedWithoutOpeningAnything) {
    const fs::path dir = fs::path(testing::TempDir()) / "loader_out_of_range";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"level-0.so", "level-31.so", "level--1.so"})
        fs::copy_file(kModulesDir + "/level-1.so", dir / name);
    plat::ModuleLoader loader(dir.string());

    for (int level : {0, 31, -1}) {
        lines.clear();
        EXPECT_EQ(loader.load(level), nullptr) << level;
        EXPECT_NE(loader.error().find("level " + std::to_string(level) + " is not a level number (1..30)"),
                  std::string::npos)
            << loader.error();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, plat::log::Level::Error);
    }
    for (const char* name : {"level-0.so", "level-31.so", "level--1.so"})
        EXPECT_FALSE(stillLoaded((dir / name).string())) << name;
    fs::remove_all(dir);
}

// A bare file name must mean the file in the current folder, not a search of the
// system library path.
TEST_F(LoaderTest, BareFileNameIsOpenedFromCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(kModulesDir);
    plat::ModuleLoader loader(kModulesDir);
    auto module = loader.loadFile("level-1.so");
    fs::current_path(before);
    ASSERT_NE(module, nullptr) << loader.error();
    EXPECT_STREQ(module->entry().title, "Test room");
}

// A cut-short copy of a real level module (a download broken off, a full disk)
// is refused with one line before the system's loader maps it; mapped, it
// killed the process with a bus error while it loaded.
TEST_F(LoaderTest, CutShortModuleIsRefusedBeforeItIsMapped) {
    plat::ModuleLoader built(LOADER_TEST_LEVELS_DIR);
    if (!built.installed(4)) GTEST_SKIP() << "level 4 is not built";
    const fs::path dir = fs::path(testing::TempDir()) / "loader_cut_short";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path copy = dir / "level-4.so";
    const uintmax_t size = fs::file_size(built.pathFor(4));
    struct Cut {
        const char* name;
        uintmax_t bytes;
        const char* reason;
    };
    const Cut cuts[] = {
        {"empty", 0, "less than an ELF header"},
        {"inside the header", 40, "less than an ELF header"},
        {"at 1 KB", 1024, "a segment runs to byte"},
        {"at a quarter", size / 4, "cut short"},
        {"at half", size / 2, "cut short"},
        {"by its last byte", size - 1, "its section headers lie past the end"},
    };
    for (const Cut& c : cuts) {
        fs::copy_file(built.pathFor(4), copy, fs::copy_options::overwrite_existing);
        fs::resize_file(copy, c.bytes);
        lines.clear();
        plat::ModuleLoader loader(dir.string());
        EXPECT_TRUE(loader.installed(4)) << c.name;
        EXPECT_FALSE(loader.loadable(4)) << c.name;
        EXPECT_EQ(loader.load(4), nullptr) << c.name;
        EXPECT_NE(loader.error().find("not a loadable library"), std::string::npos) << c.name;
        EXPECT_NE(loader.error().find(c.reason), std::string::npos) << c.name << ": " << loader.error();
        EXPECT_EQ(lines.size(), 1u) << c.name;
        EXPECT_FALSE(stillLoaded(copy.string())) << c.name;
    }
    // The whole file, copied the same way, loads.
    fs::copy_file(built.pathFor(4), copy, fs::copy_options::overwrite_existing);
    plat::ModuleLoader loader(dir.string());
    EXPECT_TRUE(loader.loadable(4));
    EXPECT_NE(loader.load(4), nullptr) << loader.error();
    fs::remove_all(dir);
}

// What is not a library of this machine is refused by the file check.
TEST(ModuleFileCheck, NamesWhatIsWrongWithTheFile) {
    const fs::path dir = fs::path(testing::TempDir()) / "loader_file_check";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    std::string elf32(64, '\0');
    elf32.replace(0, 6,
                  "\x7F"
                  "ELF\x01\x01");
    struct Case {
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {write("text.so", "this is a text file, not a library\n"), "not an ELF file"},
        {write("short.so", "\x7F"
                           "ELF"),
         "less than an ELF header"},
        {write("elf32.so", elf32), "another word size or byte order"},
        {dir.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {(dir / "missing.so").string(), "cannot be read"},
        {kModulesDir + "/level-1.so", ""},
    };
    for (const Case& c : cases) {
        std::string problem = plat::moduleFileProblem(c.path);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.path;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
    }
    fs::remove_all(dir);
}

// Real level modules, one after another: each reports its own title (not the
// title of the first module loaded) and is gone from the process once unloaded.
TEST_F(LoaderTest, LevelModulesInTurnReportTheirOwnTitlesAndAreUnmapped) {
    const struct {
        int level;
        const char* title;
    } levels[] = {
        {4, "The Chess Room"}, {5, "The Lever Room"}, {6, "The Painted Walls"}, {7, "Kitchen Escape"}};
    plat::ModuleLoader loader(LOADER_TEST_LEVELS_DIR);
    for (const auto& l : levels) {
        const std::string path = loader.pathFor(l.level);
        if (!loader.installed(l.level)) GTEST_SKIP() << "level " << l.level << " is not built";
        {
            auto module = loader.load(l.level);
            ASSERT_NE(module, nullptr) << loader.error();
            EXPECT_STREQ(module->entry().title, l.title) << path;
        }
        EXPECT_FALSE(stillLoaded(path)) << "level " << l.level << " stays mapped after its unload";
    }
}

} // namespace
