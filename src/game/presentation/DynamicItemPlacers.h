// Shuffled item placement: a level's items dealt out to holders (drawers, shelves), each holder handing its
// item to one of its placers, which parents it and puts it on its placement point.
#pragma once

#include "core/GameLayer.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class BaseDynamicPlacer : public platform::Component {
  public:
    virtual void PlaceItem(platform::SceneObject& item);
    static void Register(platform::ContentRegistry& registry);
};

// Parents the item to itself on `placementPoint` and switches the item's box collider off.
class SimpleDynamicPlacer : public BaseDynamicPlacer {
  public:
    platform::Handle<platform::SceneObject> placementPoint;
    platform::Handle<platform::BoxCollider> pickableItemBoxCollider;  // the last item's, remembered
    void PlaceItem(platform::SceneObject& item) override;
    static void Register(platform::ContentRegistry& registry);
};

class DynamicItemHolder : public platform::Component {
  public:
    std::vector<platform::Handle<BaseDynamicPlacer>> placers;
    // A random placer among all but the last (the only one when there is one).
    void PlaceItem(platform::SceneObject& item);
    static void Register(platform::ContentRegistry& registry);
};

class DynamicItemPlacers : public platform::Component {
  public:
    std::vector<platform::Handle<platform::SceneObject>> objectsToPlace;
    std::vector<platform::Handle<DynamicItemHolder>> itemHolders;
    void Start() override;
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
