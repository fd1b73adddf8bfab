#include "platform/data/AssetsDir.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path ChooseAssetsDir(const char* environmentValue,
                                      const std::filesystem::path& executable) {
  if (environmentValue != nullptr && *environmentValue != '\0') return environmentValue;
  if (!executable.empty()) {
    const std::filesystem::path installed =
        (executable.parent_path() / ".." / "share" / "noodlecart" / "assets").lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return NOODLECART_SOURCE_ASSETS;
}

std::filesystem::path AssetsDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return ChooseAssetsDir(std::getenv("NOODLECART_ASSETS"),
                         error ? std::filesystem::path() : executable);
}

}  // namespace platform
