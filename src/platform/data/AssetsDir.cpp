/*
 * Picks the data folder from an environment value or the executable's place; AssetsDir gathers
 * both facts and ChooseAssetsDir decides.
 */
#include "platform/data/AssetsDir.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path ChooseAssetsDir(const char* environmentValue,
                                      const std::filesystem::path& executable) {
  if (environmentValue != nullptr && *environmentValue != '\0') return environmentValue;
  // From /opt/x/bin/game this gives /opt/x/share/noodlecart/assets, folding the ".." as text
  // without touching the disk.
  const std::filesystem::path installed =
      executable.empty() ? std::filesystem::path()
                         : (executable.parent_path() / ".." / "share" / "noodlecart" / "assets")
                               .lexically_normal();
#ifdef NOODLECART_SOURCE_ASSETS
  std::error_code error;
  // With the error argument, a failed check counts as no folder instead of throwing.
  if (!installed.empty() && std::filesystem::is_directory(installed, error)) return installed;
  return NOODLECART_SOURCE_ASSETS;
#else
  // A packaged build knows no source tree: a missing folder is named in the data error.
  return installed;
#endif
}

std::filesystem::path AssetsDir() {
  std::error_code error;
  // An unreadable link, as on systems without /proc, leaves no installed folder to try.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return ChooseAssetsDir(std::getenv("NOODLECART_ASSETS"),
                         error ? std::filesystem::path() : executable);
}

}  // namespace platform
