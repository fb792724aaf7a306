/*
 * Shows one character in a view by trying its picture, then its skeleton, then the question mark.
 * Show picks the first that works, places its node and switches the view's other nodes off. A set
 * shared by all views remembers which failures were logged, until ResetLogged empties it.
 */
#include "kingdom/LibraryFigure.h"

#include <filesystem>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {

std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

// Only x and y of the offset and scale and z of the rotation count here. A flip negates the x
// scale, so a scale of 1.5 becomes -1.5.
void Place(Node* node, const LibraryPlacement& place) {
  const Vec2 position{place.offset.x, place.offset.y};
  if (auto* rect = node->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(position);
  else
    node->SetLocalPosition(position);
  node->SetLocalScale({place.flipX ? -place.scale.x : place.scale.x, place.scale.y});
  node->SetLocalRotation(place.rotation.z);
}

}  // namespace

bool LibraryFigure::HasPicture(const std::string& picture) {
  std::error_code ec;
  // The error code keeps a failed file check from throwing; it then counts as no picture.
  return !picture.empty() && std::filesystem::is_regular_file(Paths::Asset(picture), ec);
}

LibraryFigure::Shown LibraryFigure::Show(const LibraryView& view, const LibraryData& data, const LibraryPlacement& place,
                                         const char* where) {
  SkeletonGraphic* skeleton = view.skeleton.Get();
  Image* image = view.image.Get();
  // Each way out of Show ends here, so a view used again for another character does not keep its
  // former figure. The view may lack some of the three nodes.
  auto show = [&](Shown what) {
    if (skeleton) skeleton->GetNode()->SetActive(what == Shown::Skeleton);
    if (image) image->GetNode()->SetActive(what == Shown::Image);
    if (Node* mark = view.placeholder.Get()) mark->SetActive(what == Shown::Placeholder);
    return what;
  };
  // The place is more than a word for the log: exactly "avatar" selects Sprite, and other places
  // use Image.
  const std::string& picture = where == std::string("avatar") ? data.Sprite : data.Image;
  if (image && HasPicture(picture)) {
    image->SetSprite(Sprite{picture, {}});
    image->SetPreserveAspect(true);
    Place(image->GetNode(), {place.offset, place.scale, {}, false});
    return show(Shown::Image);
  }
  // A skeleton that cannot be read comes back as the game's stand-in figure; in the book a
  // question mark says more than a grey figure.
  if (skeleton && !data.SkeDataAsset.empty() && skeleton->SetSkeletonData(data.SkeDataAsset) &&
      !skeleton->Player().Data()->IsPlaceholder()) {
    SkeletonPlayer& player = skeleton->Player();
    // A skin the skeleton lacks is only logged, and the figure is still shown.
    if (!data.LibraryAnimation.SkinName.empty() && !player.SetSkin(data.LibraryAnimation.SkinName))
      Log::Warn("Library: ", data.Name, " has no skin \"", data.LibraryAnimation.SkinName, "\"");
    // Comes after the skin is chosen, so that the slots take their setup attachments from that
    // skin.
    player.SetSlotsToSetupPose();
    if (player.HasAnimation(data.LibraryAnimation.Idle)) player.SetAnimation(0, data.LibraryAnimation.Idle, true);
    Place(skeleton->GetNode(), place);
    return show(Shown::Skeleton);
  }
  // The insert reports whether the key is new, so opening the library many times does not repeat
  // the warning.
  if (Logged().insert(data.Name + "/" + where).second)
    Log::Warn("Library: ", data.Name, " has neither a picture (\"", picture, "\") nor a skeleton (\"", data.SkeDataAsset,
              "\") to show in the ", where, "; a question mark stands in");
  return show(Shown::Placeholder);
}

void LibraryFigure::ResetLogged() { Logged().clear(); }

}  // namespace kb
