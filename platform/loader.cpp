#include "platform/loader.h"

#include "platform/log.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <filesystem>
#include <link.h>
#include <sys/stat.h>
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

// Reads exactly n bytes at offset; false when the file ends first.
bool readAt(int fd, void* out, size_t n, off_t offset) {
    auto* to = static_cast<char*>(out);
    while (n > 0) {
        ssize_t got = ::pread(fd, to, n, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        n -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

// Whether a table of count entries of `each` bytes starting at offset ends
// within a file of size bytes.
bool fits(uint64_t offset, uint64_t count, uint64_t each, uint64_t size) {
    if (offset > size) return false;
    if (each != 0 && count > (size - offset) / each) return false;
    return true;
}

} // namespace

std::string moduleFileProblem(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    const uint64_t size = static_cast<uint64_t>(st.st_size);

    ElfW(Ehdr) header{};
    if (!readAt(fd, &header, sizeof header, 0)) {
        if (size >= SELFMAG && std::memcmp(&header, ELFMAG, SELFMAG) != 0) return "not an ELF file";
        return "cut short: " + std::to_string(size) + " bytes, less than an ELF header";
    }
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
    const unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const unsigned char ownOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    if (header.e_ident[EI_CLASS] != ownClass || header.e_ident[EI_DATA] != ownOrder)
        return "an ELF file of another word size or byte order";
    if (header.e_type != ET_DYN) return "an ELF file that is not a shared library";
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
        return "an ELF file without a table of program headers";

    const std::string cut = "cut short at " + std::to_string(size) + " bytes: ";
    if (!fits(header.e_phoff, header.e_phnum, header.e_phentsize, size))
        return cut + "its program headers lie past the end";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)),
                static_cast<off_t>(header.e_phoff)))
        return cut + "its program headers cannot be read";
    for (const ElfW(Phdr) & seg : segments)
        if (seg.p_filesz > 0 && !fits(seg.p_offset, 1, seg.p_filesz, size))
            return cut + "a segment runs to byte " + std::to_string(seg.p_offset + seg.p_filesz);
    if (header.e_shoff != 0 && !fits(header.e_shoff, header.e_shnum, header.e_shentsize, size))
        return cut + "its section headers lie past the end";
    return {};
}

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

bool ModuleLoader::loadable(int level) const {
    return installed(level) && moduleFileProblem(pathFor(level)).empty();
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
    // The system's loader maps a file as its headers describe it, and touching
    // a page past the end of a cut-short file kills the process: such a file
    // is refused here instead.
    if (std::string problem = moduleFileProblem(path); !problem.empty())
        return fail(nullptr, "not a loadable library (" + problem + ")");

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
