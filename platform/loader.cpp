#include "platform/loader.h"

#include "platform/log.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

bool validLevel(int level) {
    return level >= kFirstModuleLevel && level <= kLastModuleLevel;
}

// dlerror() text on one line, so each failure stays one log line.
std::string lastDlError() {
    const char* e = dlerror();
    std::string s = e ? e : "unknown error";
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

} // namespace

std::string executableDir() {
    std::vector<char> buf(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return ".";
        if (static_cast<size_t>(n) < buf.size()) {
            std::filesystem::path exe(std::string(buf.data(), static_cast<size_t>(n)));
            std::string dir = exe.parent_path().string();
            return dir.empty() ? "." : dir;
        }
        buf.resize(buf.size() * 2);
    }
}

Module::Module(void* handle, const ModuleEntry* entry, std::string path)
    : handle_(handle), entry_(entry), path_(std::move(path)) {}

Module::~Module() {
    if (handle_) dlclose(handle_);
}

ModuleLoader::ModuleLoader(std::string dir) : dir_(std::move(dir)) {
    if (dir_.empty()) dir_ = executableDir() + "/levels";
}

std::string ModuleLoader::pathFor(int level) const {
    if (!validLevel(level)) return {};
    return dir_ + "/level-" + std::to_string(level) + ".so";
}

bool ModuleLoader::installed(int level) const {
    if (!validLevel(level)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(pathFor(level), ec);
}

std::unique_ptr<Module> ModuleLoader::load(int level) {
    if (!validLevel(level)) {
        error_ = "level " + std::to_string(level) + " is not a level number (" +
                 std::to_string(kFirstModuleLevel) + ".." + std::to_string(kLastModuleLevel) + ")";
        log::error(error_);
        return nullptr;
    }
    return loadFile(pathFor(level));
}

std::unique_ptr<Module> ModuleLoader::loadFile(const std::string& path) {
    auto fail = [&](void* handle, const std::string& reason) -> std::unique_ptr<Module> {
        error_ = "cannot load module " + path + ": " + reason;
        log::error(error_);
        if (handle) dlclose(handle);
        return nullptr;
    };

    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return fail(nullptr, "file not found");

    // A bare file name would make dlopen search the library path instead of the folder we mean.
    std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return fail(nullptr, "not a loadable library (" + lastDlError() + ")");

    dlerror();
    void* sym = dlsym(handle, ESCAPE_MODULE_ENTRY_NAME);
    if (!sym) return fail(handle, "no " ESCAPE_MODULE_ENTRY_NAME " entry point");

    auto fn = reinterpret_cast<ModuleEntryFn>(sym);
    const ModuleEntry* entry = fn();
    if (!entry) return fail(handle, ESCAPE_MODULE_ENTRY_NAME " returned no module description");
    if (entry->apiVersion != kModuleApiVersion)
        return fail(handle, "built for module version " + std::to_string(entry->apiVersion) +
                                ", this game needs version " + std::to_string(kModuleApiVersion));
    if (!entry->createRoot) return fail(handle, "module has no createRoot function");

    error_.clear();
    return std::unique_ptr<Module>(new Module(handle, entry, path));
}

} // namespace plat
