// Dealing the items out.
#include "presentation/DynamicItemPlacers.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <typeindex>
#include <utility>

namespace tabby {

// Items are dealt in three steps: DynamicItemPlacers::Start pairs items with holders at random,
// the holder draws one of its placers, and the placer takes the item over. All of it happens once,
// in Start, and uses up the two lists as it goes, so neither list is complete afterwards. The base
// placer only logs a warning, so a usable placer must override PlaceItem.
void BaseDynamicPlacer::PlaceItem(platform::SceneObject& item) {
    engine().log().Warning(gameObject().name + ": a plain placer cannot place " + item.name);
}
void BaseDynamicPlacer::Register(platform::ContentRegistry& r) {
    r.Register<BaseDynamicPlacer>("BaseDynamicPlacer");
}

void SimpleDynamicPlacer::PlaceItem(platform::SceneObject& item) {
    // Parenting comes before positioning, so the final position is the one taken from the
    // placement point. Without a point the item is still parented and its collider still switched
    // off.
    item.SetParent(&gameObject());
    if (platform::SceneObject* point = placementPoint.Get())
        item.transform().SetPosition(point->transform().position());
    else
        engine().log().Warning(gameObject().name + ": no placement point; " + item.name +
                               " stays where it was");
    pickableItemBoxCollider = item.GetComponent<platform::BoxCollider>();
    if (auto* box = pickableItemBoxCollider.Get()) box->SetEnabled(false);
}
void SimpleDynamicPlacer::Register(platform::ContentRegistry& r) {
    // The base type is looked up and dereferenced here, so BaseDynamicPlacer must be registered
    // first.
    r.Register<SimpleDynamicPlacer>("SimpleDynamicPlacer")
        .Inherits(*r.Find(typeid(BaseDynamicPlacer)))
        .Field("placementPoint", &SimpleDynamicPlacer::placementPoint);
}

void DynamicItemHolder::PlaceItem(platform::SceneObject& item) {
    std::vector<BaseDynamicPlacer*> live;
    // Handles that no longer resolve go in as null and keep their chance of being drawn; the null
    // check after the draw catches them.
    for (auto& p : placers) live.push_back(p.Get());
    if (live.empty()) {
        engine().log().Warning(gameObject().name + ": no placer for " + item.name);
        return;
    }
    const int count = static_cast<int>(live.size());
    // RangeInt leaves out its upper bound, so three placers give index 0 or 1. A single placer is
    // taken directly, because the range from 0 to 0 would be empty.
    BaseDynamicPlacer* chosen =
        live[static_cast<size_t>(count == 1 ? 0 : engine().random().RangeInt(0, count - 1))];
    if (chosen)
        chosen->PlaceItem(item);
    else
        engine().log().Warning(gameObject().name + ": the placer drawn for " + item.name + " is gone");
}
void DynamicItemHolder::Register(platform::ContentRegistry& r) {
    r.Register<DynamicItemHolder>("DynamicItemHolder").Field("placers", &DynamicItemHolder::placers);
}

void DynamicItemPlacers::Start() {
    auto& random = engine().random();
    // The first draw starts at index 1, so it needs at least two items to have anything to choose
    // from.
    if (objectsToPlace.size() < 2 || itemHolders.empty()) {
        engine().log().Warning(gameObject().name + ": needs two items or more and a holder to deal them out");
        return;
    }
    // The first holder never gets the list's first item.
    const size_t first = static_cast<size_t>(random.RangeInt(1, static_cast<int>(objectsToPlace.size())));
    if (auto* item = objectsToPlace[first].Get(); item && itemHolders[0]) itemHolders[0]->PlaceItem(*item);
    // The item and its holder are both removed even if either handle was dead, so neither takes
    // part in the second round.
    objectsToPlace.erase(objectsToPlace.begin() + static_cast<long>(first));
    itemHolders.erase(itemHolders.begin());
    // A Fisher-Yates shuffle from the back: with i at 3, a slot from 0 to 2 is swapped into slot
    // 2, which is then final.
    for (size_t i = objectsToPlace.size(); i > 1; --i)
        std::swap(objectsToPlace[i - 1],
                  objectsToPlace[static_cast<size_t>(random.RangeInt(0, static_cast<int>(i)))]);
    for (auto& handle : objectsToPlace) {
        if (itemHolders.empty()) {
            engine().log().Warning(gameObject().name +
                                   ": more items than holders; the rest stay where they are");
            break;
        }
        const size_t h = static_cast<size_t>(random.RangeInt(0, static_cast<int>(itemHolders.size())));
        if (auto* item = handle.Get(); item && itemHolders[h]) itemHolders[h]->PlaceItem(*item);
        // Removing the drawn holder means each holder gets at most one item; when holders
        // outnumber items, the remaining ones get none.
        itemHolders.erase(itemHolders.begin() + static_cast<long>(h));
    }
}
void DynamicItemPlacers::Register(platform::ContentRegistry& r) {
    r.Register<DynamicItemPlacers>("DynamicItemPlacers")
        .Field("objectsToPlace", &DynamicItemPlacers::objectsToPlace)
        .Field("itemHolders", &DynamicItemPlacers::itemHolders);
}

}  // namespace tabby
