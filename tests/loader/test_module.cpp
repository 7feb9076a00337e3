// A stand-in level module. Which way it is broken (if at all) is chosen at build time.
#include "platform/loader.h"

namespace {

// The tests never build a display tree, so the root is left empty.
[[maybe_unused]] std::shared_ptr<plat::Clip> createRoot(plat::Stage&) {
    return nullptr;
}

#if defined(TEST_MODULE_WRONG_VERSION)
const plat::ModuleEntry kEntry{plat::kModuleApiVersion + 1, "Wrong version room", &createRoot};
#elif defined(TEST_MODULE_NULL_CREATE_ROOT)
const plat::ModuleEntry kEntry{plat::kModuleApiVersion, "Empty room", nullptr};
#else
const plat::ModuleEntry kEntry{plat::kModuleApiVersion, "Test room", &createRoot};
#endif

} // namespace

#if defined(TEST_MODULE_NO_ENTRY)
// Exported, but under the wrong name.
ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry_misspelt() {
    return &kEntry;
}
#elif defined(TEST_MODULE_NULL_ENTRY)
ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() {
    return nullptr;
}
#else
ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() {
    return &kEntry;
}
#endif
