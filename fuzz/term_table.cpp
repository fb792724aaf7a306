// The term tables of the languages: any file as a language's table (next to the shipped English
// one it falls back to) is read without a fault, and each of its terms is filled with parameters.
// Seeds: assets/l10n fuzz/seeds/deep_json
// Runs: 4000
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localization.h"
#include "platform/storage/Preferences.h"

using namespace kb;
namespace fs = std::filesystem;

namespace {

// A private assets folder holding l10n/en.json (the shipped one) and l10n/zz.json (the input),
// removed when the run ends. In memory where there is such a folder: rewriting a file on a busy
// disk costs far more than reading it.
fs::path Base() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct Folder {
  fs::path dir = Base() / ("kb-fuzz-l10n-" + std::to_string(getpid()));
  Folder() {
    fs::create_directories(dir / "l10n");
    fs::copy_file(Paths::Asset("l10n/en.json"), dir / "l10n" / "en.json", fs::copy_options::overwrite_existing);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  static const Folder folder;
  const fs::path& dir = folder.dir;
  // A new file each time rather than a truncated one, which the file system would flush.
  std::remove((dir / "l10n" / "zz.json").c_str());
  if (FILE* f = std::fopen((dir / "l10n" / "zz.json").c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  Paths::SetAssetsDir(dir.string());
  if (!Preferences::IsOpen()) Preferences::OpenInMemory();

  Localization::Reset();
  const TermParams params{{"VALUE", "{VALUE}"}, {"", "empty"}, {"0", "03:12:45"}};
  if (Localization::SetLanguage("zz")) {
    (void)Localization::LanguageName("zz");
    const Json terms = Json::Parse(fuzz::Text(data, size)).Get("terms");
    for (const std::string& key : terms.Keys()) {
      const std::string text = Localization::Term(key, params);
      (void)Localization::Fill(text, params);
    }
  }
  (void)Localization::Term("NewDayIn", params);
  (void)Localization::Term("NoSuchTerm", params);
  (void)Localization::Languages();
  (void)Localization::Fill(std::string(fuzz::Text(data, size)), params);
  return 0;
}
