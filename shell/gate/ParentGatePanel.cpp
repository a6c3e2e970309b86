#include "shell/gate/ParentGatePanel.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "shell/gate/ParentLock.h"
#include "shell/menus/ScreenBuilder.h"

namespace shell {

ParentLock& ParentGatePanel::build(engine::World& world) {
    using screen::addButton;
    using screen::addImage;
    using screen::addText;
    using screen::pictureOr;

    engine::GameObject& canvas =
        screen::addCanvas(world, "ParentGateCanvas", kCanvasOrder, kCanvasDepth);
    engine::GameObject& panel = world.createObject("ParentGatePanel", &canvas);
    panel.transform().setLocalPosition({512, 384, 0});

    // Wider and taller than any window, portrait ones too, so the margins beside the frame are
    // dimmed and the panel's shake never uncovers an edge.
    engine::GameObject& backdrop =
        addImage(world, panel, "Backdrop", {0, 0}, {4000, 3000},
                 engine::Sprite::solid("gate-backdrop", 4, 4, {0.05f, 0.08f, 0.2f, 0.6f}));
    backdrop.addComponent<engine::UiButton>();  // swallows taps, does nothing

    addImage(world, panel, "GatePicture", {0, 0}, {620, 460},
             pictureOr("ui/parent-gate", 620, 460, {1, 1, 1, 1}))
        .getComponent<engine::UiImage>()
        ->setSortingOrder(1);
    auto& ask = addText(world, panel, "GateQuestion", {0, 20}, "Grown-ups: your year of birth?",
                        30.0f, screen::kInk);
    ask.setSortingOrder(2);

    engine::GameObject& input = addImage(world, panel, "YearInput", {0, -60}, {320, 80},
                                         engine::Sprite::solid("gate-entry", 4, 4, {1, 1, 1, 0}));
    input.getComponent<engine::UiImage>()->setSortingOrder(2);
    auto& field = input.addComponent<engine::UiInputField>();
    // A year has four characters; a few more keep a mistyped entry whole for the check to refuse.
    field.setCharacterLimit(12);
    auto& entryText = addText(world, input, "Text", {-140, 0}, "", 44.0f, screen::kInk);
    entryText.setAnchor(engine::TextAnchor::MiddleLeft);
    entryText.setAlignment(engine::TextAlignment::Left);
    entryText.setSortingOrder(3);
    field.setTextComponent(&entryText);

    engine::GameObject& gate = world.createObject("ParentGate");
    auto& sound = gate.addComponent<engine::AudioSource>();
    sound.setClip(engine::AudioClips::load("audio/fx/gate-close"));
    ParentLock& lock = gate.addComponent<ParentLock>();
    lock.popUpPanel = panel.ref();
    lock.textInput = engine::refTo(&field);
    lock.oldestYear = ParentLock::configuredOldestYear();
    lock.validYear = ParentLock::configuredValidYear();

    engine::Ref<ParentLock> ref = engine::refTo(&lock);
    const auto check = [ref] {
        if (ParentLock* l = ref.get()) l->checkYearBirth();
    };
    // Return in the entry does what the confirm button does.
    field.onSubmit = check;
    engine::GameObject& confirm =
        addButton(world, panel, "ConfirmButton", {0, -155}, {180, 78},
                  pictureOr("ui/button-green", 220, 96, {0.3f, 0.75f, 0.35f, 1}), check);
    confirm.getComponent<engine::UiImage>()->setSortingOrder(2);
    addText(world, confirm, "Caption", {0, 4}, "OK", 40.0f, screen::kWhite).setSortingOrder(3);

    engine::GameObject& close =
        addButton(world, panel, "CloseButton", {280, 190}, {80, 83},
                  pictureOr("ui/button-close", 100, 104, {0.9f, 0.35f, 0.35f, 1}), [ref] {
                      if (ParentLock* l = ref.get()) l->closeTapped();
                  });
    close.getComponent<engine::UiImage>()->setSortingOrder(2);
    // Hidden until asked (the gate hides it again when it starts).
    panel.setActive(false);
    return lock;
}

}  // namespace shell
