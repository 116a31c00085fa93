// An ability item in the school.
#include "player/PowerupTrigger.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "player/AbilityManager.h"
#include "player/ObjectPicker.h"
#include "player/PickableItem.h"
#include "player/ThrowObject.h"

namespace tabby {

namespace {
// Carries an ability item from offer to impact. Update watches the picker's selection and, when it
// falls on this item, puts a handler on the ability button; the tap leads through PickUpObj to a
// rewarded advert, and its reward callback to RewardUser. That puts the item in the paw and gives
// it to the cat's ThrowObject as both hand model and projectile. OnCollisionEnter then judges the
// first contact that counts while the item is marked as thrown, and schedules its destruction. The
// spent_ flag keeps later contacts from being judged again.
constexpr float kNoAdvertToastSeconds = 0.5f;
constexpr float kHeldScale = 2.0f;

std::string Name(AbilityType type) {
    return std::string(platform::EnumName(type));
}
}  // namespace

PickableItem* PowerupTrigger::Item() const {
    return gameObject().GetComponent<PickableItem>();
}

void PowerupTrigger::Start() {
    levelManager = LevelManager::Instance;
    // A hit by an ability freezes her without a chase.
    if (PickableItem* item = Item()) item->isAbility = true;
}

void PowerupTrigger::Update() {
    // The ability button shows for the item under the cat's gaze (the picker's highlight); the item it shows
    // for answers its tap.
    ObjectPicker* picker = ObjectPicker::instance.Get();
    // The final Item() test matters when nothing is selected: a missing PickableItem and an empty
    // selection are both null and would compare as equal.
    const bool chosen = picker && !picker->m_Pick && picker->selectedItem.Get() == Item() && Item();
    // The handler is set on the change from not chosen to chosen, not on each frame. If chosen
    // runs false, true, true, false, true over five frames, it is set on the second and the fifth.
    if (chosen && !listening_) AddButtonListener();
    listening_ = chosen;
}

void PowerupTrigger::AddButtonListener() {
    Hud* ui = Hud::instance.Get();
    if (!ui) {
        WarnMissing(engine(), "gameplay screens");
        return;
    }
    // The button can outlive this item, so the handler captures a handle instead of this. A tap
    // after the item is destroyed finds null and does nothing.
    platform::Handle<PowerupTrigger> self(this);
    ui->SetAbilityButtonListener([self] {
        if (auto* trigger = self.Get()) trigger->PickUpObj();
    });
}

void PowerupTrigger::PickUpObj() {
    if (auto* bank = SoundBank::instance.Get())
        SoundBank::PlayOneShot(bank->genericAudioSource, bank->buttonClick);
    Constant::LogDesignEvent("GamePlay:PowerUp:" + Name(abilityType) + ":Tap");
    Adverts* ads = Adverts::instance.Get();
    // When an advert is ready the method returns after starting it, and the item changes hands
    // only if the reward callback runs. Otherwise the player sees a toast and, if the advert
    // service exists, another advert is requested for a later tap.
    if (ads && ads->IsRewardedAdReady()) {
        platform::Handle<PowerupTrigger> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* trigger = self.Get()) trigger->RewardUser();
            },
            [self] {
                if (auto* trigger = self.Get()) trigger->OnAdShown();
            },
            "PowerUp");
        return;
    }
    if (!ads) WarnMissing(engine(), "advertising");
    if (Hud* ui = Hud::instance.Get()) ui->ShowToast("Ad Not Available.. Try Again!", kNoAdvertToastSeconds);
    if (ads) ads->LoadRewardedVideo();
}

void PowerupTrigger::OnAdShown() {
    Constant::LogDesignEvent("GamePlay:PowerUp:" + Name(abilityType) + ":rAdDisplayed");
}

void PowerupTrigger::RewardUser() {
    PickableItem* item = Item();
    ObjectPicker* picker = ObjectPicker::instance.Get();
    if (!item || !picker) return;
    gameObject().tag = "Untagged";
    picker->selectedItem = item;
    platform::SceneObject* dependency = item->dependencyItemToCheck.Get();
    // The paw was empty when Update set the button handler, but an advert has run since, so m_Pick
    // is tested again to avoid replacing something now held. An absent or inactive dependency
    // object also stops the pick here.
    if (!(dependency && dependency->activeInHierarchy()) || picker->m_Pick) return;
    Hud* ui = Hud::instance.Get();
    if (ui) ui->ShowAbilityButton(false);
    platform::SetActive(ShinyVFX, false);
    picker->pickedItem = &gameObject();
    item->PickUpItem(picker->GetHandPosition());
    // Set after PickUpItem, so the held size of 2 is the last one written. ThrowObject::Throw sets
    // the scale back to 1 as the item leaves.
    gameObject().transform().SetLocalScale(glm::vec3(kHeldScale));
    if (abilityType == AbilityType::Balloon || abilityType == AbilityType::Iron) {
        // Only the first child is adjusted: the balloon's goes to its parent's origin, while the
        // iron's gets the identity rotation, glm::quat taking w first. Child order in the content
        // therefore matters, and front() needs the list not to be empty.
        if (!gameObject().children().empty()) {
            platform::SceneObject* first = gameObject().children().front();
            if (abilityType == AbilityType::Balloon)
                first->transform().SetLocalPosition(glm::vec3(0.0f));
            else
                first->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    picker->m_Pick = true;
    picker->isPickedPowerUp = true;
    // The throw button sends the item itself: it is the model in the paw.
    if (auto* thrower = picker->gameObject().GetComponent<ThrowObject>()) {
        // Both handles name this same object, which Throw hides as the hand model and then shows
        // again as the projectile. The None kind keeps the throw out of the dustbin branches, so
        // it gets no random spin and spills no trash.
        thrower->handObject = &gameObject();
        thrower->throwablePrefab = &gameObject();
        thrower->currentPickable = PickableTypes::None;
    }
    if (ui) {
        ui->ThrowBtn(true);
        ui->DisableSlapButton();
    }
}

void PowerupTrigger::AbilityActivate() {
    AbilityManager::ActivateAbility(engine(), abilityType);
}

void PowerupTrigger::LevelDoneByThisHit() {
    LevelData* level = nullptr;
    if (auto* loader = levelManager.Get()) level = loader->currentLevel.Get();
    // Only the last task passes: with totalTasks at 5, a hit during task 4 changes nothing, while
    // one during task 5 marks the level complete and stops the teacher's AI.
    if (!level || level->taskNo != level->totalTasks) return;
    level->allTasksCompleted = true;
    if (auto* teacher = MissKrumb::instance.Get()) teacher->StopAI();
}

void PowerupTrigger::OnCollisionEnter(const platform::Collision& collision) {
    PickableItem* item = Item();
    platform::SceneObject* other = collision.gameObject;
    if (!item || !other || spent_ || !item->isThrownByPlayer) return;
    platform::Engine* e = &engine();
    platform::Handle<platform::SceneObject> own(&gameObject());
    // The delayed call holds a handle to the object, so if something else destroys it first, the
    // call finds null and does nothing.
    auto destroyAfter = [this, e, own](float seconds) {
        Invoke(
            [e, own] {
                if (auto* o = own.Get()) e->Destroy(o);
            },
            seconds);
    };
    if (other->CompareTag("MissKrumb")) {
        spent_ = true;
        LevelDoneByThisHit();
        if (auto* teacher = MissKrumb::instance.Get()) teacher->HitByAbilityItem(abilityType);
        AbilityActivate();
        // The look goes at once, but the object itself stays for another second before it is
        // destroyed.
        platform::SetActive(Mesh, false);
        destroyAfter(kDestroyAfterTeacherHit);
        return;
    }
    // Touching the cat neither spends the item nor starts its countdown, so a throw that brushes
    // her on the way out can still be judged on its next contact.
    if (other->CompareTag("Player")) return;
    spent_ = true;
    destroyAfter(kDestroyAfterOtherHit);
    LevelDoneByThisHit();
}

void PowerupTrigger::Register(platform::ContentRegistry& registry) {
    // levelManager is left out because Start fills it from the running LevelManager; the
    // registered fields hold what content sets for each item.
    registry.Register<PowerupTrigger>("PowerupTrigger")
        .Field("abilityType", &PowerupTrigger::abilityType)
        .Field("ShinyVFX", &PowerupTrigger::ShinyVFX)
        .Field("Mesh", &PowerupTrigger::Mesh)
        .Op("AddButtonListener", &PowerupTrigger::AddButtonListener)
        .Op("PickUpObj", &PowerupTrigger::PickUpObj)
        .Op("RewardUser", &PowerupTrigger::RewardUser)
        .Op("OnAdShown", &PowerupTrigger::OnAdShown)
        .Op("AbilityActivate", &PowerupTrigger::AbilityActivate);
}

}  // namespace tabby
