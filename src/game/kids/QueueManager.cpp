// The cafeteria's caller of the kids' lines.
#include "kids/QueueManager.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneLinks.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
constexpr int kFirstQueueLevel = 3;  // the cafeteria levels with lines at the counters
constexpr int kLastQueueLevel = 7;
constexpr float kCallGapSeconds = 0.1f;
}  // namespace

void QueueManager::Start() {
    if (!areaFetcherScript) areaFetcherScript = gameObject().GetComponent<AreaFetcherScript>();
    const int level = LevelManager::PlayingLevelNumber();
    if (level < kFirstQueueLevel || level > kLastQueueLevel) return;
    InvokeRepeating([this] { TryToCallForQueue(); }, static_cast<float>(time),
                    static_cast<float>(repeatRate));
}

void QueueManager::TryToCallForQueue() {
    // The food fight swept the cafeteria away: nobody lines up at its counters any more.
    if (!gameObject().activeInHierarchy()) return;
    if (GameManager* gm = GameManager::instance.Get(); gm && gm->isFoodFight) return;
    randomArea = engine().random().RangeInt(0, 2);
    AreaFetcherScript* area = areaFetcherScript.Get();
    platform::Handle<KidQueue> counter;
    if (area) counter = randomArea == 1 ? area->vendingMachine : area->foodCounterOne;
    foodCounterQueueManager = counter;
    if (!call_) call_ = StartRoutine(CallForQueue(counter));
}

platform::Routine QueueManager::CallForQueue(platform::Handle<KidQueue> counter) {
    if (!counter) {
        // The call stays open, so this caller makes no more calls: the cafeteria lacks one of its lines.
        WarnMissing(engine(), randomArea == 1 ? "vending machine line" : "food counter line");
        co_return;
    }
    noOfKids = counter->NoOfPoint();
    for (int i = 0; i < noOfKids; ++i) {
        if (KidQueue* line = counter.Get()) line->AssignPointToKid();
        co_await platform::WaitSeconds(kCallGapSeconds);
    }
    call_ = {};
}

void QueueManager::Register(platform::ContentRegistry& registry) {
    using Q = QueueManager;
    registry.Register<QueueManager>("QueueManager")
        .Field("areaFetcherScript", &Q::areaFetcherScript)
        .Field("foodCounterQueueManager", &Q::foodCounterQueueManager)
        .Field("time", &Q::time)
        .Field("repeatRate", &Q::repeatRate)
        .Field("noOfKids", &Q::noOfKids)
        .Field("randomArea", &Q::randomArea)
        .Op("TryToCallForQueue", &Q::TryToCallForQueue);
}

}  // namespace tabby
