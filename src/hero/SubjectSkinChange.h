#pragma once
// The source of skin choices for previews with a separate head: the skin shop calls Next() when a
// skin is chosen or previewed, and every subscribed observer hears it, in subscription order.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "record/SkinData.h"

namespace kb {

class ISkinObserver {
 public:
  virtual ~ISkinObserver() = default;
  virtual void OnCompleted() = 0;
  virtual void OnNext(const SkinData& info) = 0;
  virtual void OnError(const std::string& error) = 0;
};

class SubjectSkinChange;

// The handle of one subscription.
class Unsubscriber {
 public:
  Unsubscriber(std::vector<ISkinObserver*>* observers, ISkinObserver* observer, std::weak_ptr<char> life)
      : _observers(observers), _observer(observer), _life(std::move(life)) {}
  void Dispose();

 private:
  std::vector<ISkinObserver*>* _observers;
  ISkinObserver* _observer;
  std::weak_ptr<char> _life;  // the source's; its list is gone once it is destroyed
};

class SubjectSkinChange : public Component {
 public:
  std::unique_ptr<Unsubscriber> Subscribe(ISkinObserver* observer);
  void Next(const SkinData& info);

  std::vector<ISkinObserver*> observers;
  std::vector<SkinData> flights;
};

}  // namespace kb
