/*
 * Drives the save notice against a disk that fills up and a store that is write-protected. In both
 * cases the real preference store runs on a simulated disk, a component in the engine notices the
 * trouble, and the toast carries the localized message. The message may appear once only, and
 * progress must survive: saved once space returns, or still readable when writing is impossible.
 */
#include "services/SaveProblemNotice.h"

#include "platform/l10n/Localization.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "record/Constants.h"
#include "services/ServicesFixture.h"
#include "support/DiskQuota.h"

namespace kb::test {
namespace {

TEST_F(ServicesFixture, AFullDiskIsToldToThePlayerOnce) {
  // The told mark is static and would otherwise carry over from another test in the same process.
  SaveProblemNotice::ResetTold();
  DiskQuota disk(int64_t{1} << 40);
  Preferences::Open(dir.Path());  // the store now lives on the small disk
  Data::SetCurrentLevel(3);
  Preferences::Checkpoint();
  CreateAdServices(false);
  engine->CreateNode("Notice")->AddComponent<SaveProblemNotice>();
  Seconds(1);
  EXPECT_FALSE(Toast::instance->IsShowing());  // all is well: nothing to tell

  // The quota drops to exactly what is in use, so the 30000 characters written below have no room
  // to grow into.
  disk.SetBytes(disk.UsedBytes());
  Data::SetCurrentLevel(4);
  Data::SetString("SKINS", std::string(30000, 's'));
  Preferences::Commit();
  Step();
  ASSERT_TRUE(Localization::HasTerm("SaveDiskFull"));
  EXPECT_TRUE(Toast::instance->IsShowing());
  EXPECT_EQ(Toast::instance->Message(), Localization::Term("SaveDiskFull"));
  Seconds(SaveProblemNotice::kSeconds + 2);
  for (int frame = 0; frame < 10; ++frame) Preferences::Commit();  // still full
  Seconds(2);
  EXPECT_FALSE(Toast::instance->IsShowing()) << "told again: " << Toast::instance->Message();

  disk.SetBytes(int64_t{1} << 40);
  // Reading through a separate store after the close shows that level 4, set while the disk was
  // full, reached the file.
  Preferences::Close();  // the quit's save, while the small disk is still there
  EXPECT_EQ(SqlitePreferenceStore(dir.File(Preferences::kFileName)).GetInt(Constants::CURRENT_LEVEL), 4);
}

TEST_F(ServicesFixture, AStoreThatCannotBeWrittenIsToldOnceAndItsProgressShown) {
  SaveProblemNotice::ResetTold();
  Data::SetCurrentLevel(3);
  Data::SetCoinTotal(150);
  // Level and coins have to be on disk before write protection starts, otherwise the reopened
  // store would have nothing to show.
  Preferences::Close();
  DiskQuota disk(int64_t{1} << 40);
  disk.SetWriteProtected(true);
  Preferences::Open(dir.Path());
  EXPECT_EQ(Data::CurrentLevel(), 3);
  EXPECT_EQ(Data::CoinTotal(), 150);
  CreateAdServices(false);
  engine->CreateNode("Notice")->AddComponent<SaveProblemNotice>();
  Step();
  EXPECT_EQ(Toast::instance->Message(), Localization::Term("SaveNotPossible"));
  Seconds(SaveProblemNotice::kSeconds + 3);
  EXPECT_FALSE(Toast::instance->IsShowing());
  // TearDown runs after the local disk is destroyed, so the store is closed here, while that disk
  // still exists.
  Preferences::Close();
}

}  // namespace
}  // namespace kb::test
