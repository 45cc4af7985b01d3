// The library's build identity, reported by the host.
namespace tl {
const char* libraryName() {
    return "tamberlodge";
}
}  // namespace tl
