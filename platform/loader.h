#pragma once
// Loading a level module: a shared library "level-N.so" in the levels folder
// beside the executable, with one C entry point and a version check.

#include <memory>
#include <string>

namespace plat {

class Clip;
class Stage;

constexpr int kModuleApiVersion = 1;
// Level numbers that can name a module; others are refused before any file is looked at.
constexpr int kFirstModuleLevel = 1;
constexpr int kLastModuleLevel = 30;

// What a module's entry point returns.
struct ModuleEntry {
    int apiVersion;
    const char* title;
    // Builds the module's root clip. The caller adds it to the display tree.
    std::shared_ptr<Clip> (*createRoot)(Stage& stage);
};

extern "C" {
typedef const ModuleEntry* (*ModuleEntryFn)();
}
#define ESCAPE_MODULE_ENTRY_NAME "escape_module_entry"
// A module defines its entry point as
//   ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() { ... }
#define ESCAPE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// An open module; closing it unloads the library. Everything the module made
// must be gone from the display tree before that.
class Module {
  public:
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    const ModuleEntry& entry() const { return *entry_; }
    const std::string& path() const { return path_; }

  private:
    friend class ModuleLoader;
    Module(void* handle, const ModuleEntry* entry, std::string path);
    void* handle_;
    const ModuleEntry* entry_;
    std::string path_;
};

class ModuleLoader {
  public:
    // dir empty: the "levels" folder beside the running executable.
    explicit ModuleLoader(std::string dir = {});
    // dir + "/level-N.so"; empty for a number outside kFirstModuleLevel..kLastModuleLevel.
    std::string pathFor(int level) const;
    // The level's module file exists (always false for an invalid number).
    bool installed(int level) const;
    // It exists and passes the file check (moduleFileProblem); loading it may
    // still fail.
    bool loadable(int level) const;
    // Null on failure, with the reason in error() and in the log.
    std::unique_ptr<Module> load(int level);
    std::unique_ptr<Module> loadFile(const std::string& path);
    const std::string& error() const { return error_; }
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
    std::string error_;
};

// Why the file at path cannot be handed to the system's loader, or empty when
// it can: it must be a regular file holding a shared library of this machine's
// word size and byte order, whose program headers, section headers and
// segments all lie inside the file (a cut-short copy does not).
std::string moduleFileProblem(const std::string& path);

// Folder of the running executable ("." if it cannot be found).
std::string executableDir();

} // namespace plat
