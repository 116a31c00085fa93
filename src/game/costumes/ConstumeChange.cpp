// The costume-change show at a level's start.
#include "costumes/ConstumeChange.h"

#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"

namespace tabby {

using platform::SetActive;

// Plays the change from the outfit she last wore to the one now selected, using two stored
// numbers. Start compares them and removes the show if they agree; otherwise it displays the old
// outfit and schedules ChangeCostume. That swaps the outfit and props, sets the animator flag,
// stores the new number as current and schedules the object's removal. Start has to run first,
// since it sets the index that ChangeCostume works from.
void ConstumeChange::ShowOnly(int number) {
    for (size_t i = 0; i < activeSelectedCostume.size(); ++i)
        SetActive(activeSelectedCostume[i], static_cast<int>(i) == number);
}

void ConstumeChange::Start() {
    const int current = PrefManager::CurrentSelectedCostumeNumber();
    const int worn = PrefManager::SelectedCostumeNumber();
    if (current == worn) {
        // Nothing was changed since she last dressed: no show.
        engine().Destroy(&gameObject());
        return;
    }
    // She changes into what she is to wear, whichever tutorial step the player is at: a show of another
    // costume would leave her dressed unlike her reactions and her voice.
    index = worn;
    ShowOnly(current);
    // The delayed call holds a handle and looks the show up again, so it does nothing if the show
    // has gone by then.
    platform::Handle<ConstumeChange> self(this);
    Invoke(
        [self] {
            if (auto* show = self.Get()) show->ChangeCostume();
        },
        changeDelay);
}

void ConstumeChange::ChangeCostume() {
    const int current = PrefManager::CurrentSelectedCostumeNumber();
    if (current >= 0 && static_cast<size_t>(current) < activeSelectedCostume.size())
        SetActive(activeSelectedCostume[static_cast<size_t>(current)], false);
    // Costume 3 gets the selfie stick and 2 the rope, each putting the other away; other numbers
    // leave both as they are.
    if (index == 3) {
        SetActive(selfieStick, true);
        SetActive(rope, false);
    } else if (index == 2) {
        SetActive(rope, true);
        SetActive(selfieStick, false);
    }
    // The entry at the costume's index names an animator bool. A missing or empty entry sets none.
    if (index >= 0 && static_cast<size_t>(index) < animations.size() &&
        !animations[static_cast<size_t>(index)].empty())
        if (auto* animator = TeacherAnimator.Get())
            animator->SetBool(animations[static_cast<size_t>(index)], true);
    if (index >= 0 && static_cast<size_t>(index) < activeSelectedCostume.size()) {
        platform::SceneObject* outfit = activeSelectedCostume[static_cast<size_t>(index)].Get();
        SetActive(outfit, true);
        // Only an outfit with an AudioSource on its own object brings the teacher object back into
        // view here.
        if (outfit && outfit->GetComponent<platform::AudioSource>())
            if (auto* gm = GameManager::instance.Get()) SetActive(gm->teacher, true);
    }
    // Makes the two numbers equal, so the next Start ends at once. With 0 current and 2 selected,
    // the show runs and leaves both at 2.
    PrefManager::SetCurrentSelectedCostumeNumber(PrefManager::SelectedCostumeNumber());
    // The removal needs just the object and the engine, so it captures those and not the
    // component.
    platform::Handle<platform::SceneObject> own(&gameObject());
    platform::Engine* e = &engine();
    Invoke(
        [own, e] {
            if (auto* o = own.Get()) e->Destroy(o);
        },
        destroyTime);
}

// Hides the teacher object; ChangeCostume may show it again.
void ConstumeChange::DisbaleMissKrumb() {
    if (auto* gm = GameManager::instance.Get()) SetActive(gm->teacher, false);
}

void ConstumeChange::PlayAudio() {
    if (auto* source = CurrentCharacterSource.Get()) source->Play();
}

void ConstumeChange::Register(platform::ContentRegistry& registry) {
    using C = ConstumeChange;
    // The misspelt names are what content refers to, so they must stay in step with it.
    registry.Register<ConstumeChange>("ConstumeChange")
        .Field("activeSelectedCostume", &C::activeSelectedCostume)
        .Field("changeDelay", &C::changeDelay)
        .Field("destroyTime", &C::destroyTime)
        .Field("TeacherAnimator", &C::TeacherAnimator)
        .Field("CurrentCharacterSource", &C::CurrentCharacterSource)
        .Field("animations", &C::animations)
        .Field("rope", &C::rope)
        .Field("selfieStick", &C::selfieStick)
        .Op("ChangeCostume", &C::ChangeCostume)
        .Op("DisbaleMissKrumb", &C::DisbaleMissKrumb)
        .Op("PlayAudio", &C::PlayAudio);
}

}  // namespace tabby
