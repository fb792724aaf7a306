/*
 * Hides the panel by deactivating its node, without destroying it.
 */
#include "ui/SlectLevelPanel.h"

#include "platform/core/Node.h"

namespace kb {

void SlectLevelPanel::OnClickClose() { GetNode()->SetActive(false); }

}  // namespace kb
