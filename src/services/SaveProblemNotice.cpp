/*
 * Polls the store's problem each frame and turns it into a localized toast, remembering the terms
 * already told.
 */
#include "services/SaveProblemNotice.h"

#include <set>
#include <string>

#include "platform/l10n/Localization.h"
#include "platform/storage/Preferences.h"
#include "services/Toast.h"

namespace kb {
namespace {
std::set<std::string> g_told;
}  // namespace

const char* SaveProblemNotice::TermForProblem() {
  switch (Preferences::Problem()) {
    case PreferenceStore::WriteProblem::DiskFull: return "SaveDiskFull";
    case PreferenceStore::WriteProblem::NotWritable: return "SaveNotPossible";
    case PreferenceStore::WriteProblem::None: break;
  }
  return "";
}

void SaveProblemNotice::ResetTold() { g_told.clear(); }

void SaveProblemNotice::Update() {
  const std::string term = TermForProblem();
  // The insert comes last: with no toast alive the term stays unmarked, and a later frame can
  // still tell it.
  if (term.empty() || !Toast::instance || !g_told.insert(term).second) return;
  Toast::Show(Localization::Term(term), kSeconds);
}

}  // namespace kb
