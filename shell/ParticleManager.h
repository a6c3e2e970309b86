#pragma once
// Short particle effects that remove themselves: "blast" (0.3 s) and "blastfast" (0.25 s), a
// green confetti burst at a point (z always 2.5); "confetti" (3 s), two 3D bursts at fixed
// points; the pop splat (0.2 s) in a given colour; and two green bursts (1 s).
//
// Each operation returns a timed routine that the caller starts on its own component; the
// effect objects appear at once. Every effect object carries its own timer and removes itself
// at the end of its lifetime, so an effect lasts exactly its lifetime even when the component
// that started it goes first. Effects are made from the templates registered by
// registerTemplates() under their resource paths; a missing template shows nothing.
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace shell {

class ParticleManager {
  public:
    static constexpr std::string_view kBlastTemplate = "Prefabs/Confetti2DBlastGreen(Mobile)";
    static constexpr std::string_view kConfettiTemplate = "Prefabs/Confetti3DBlast(Mobile)";
    static constexpr std::string_view kSplatTemplate = "Prefabs/SplatCheapDrops";

    static constexpr float kBurstDepth = 2.5f;

    // Effect names compare exactly ("Blast" shows nothing).
    static engine::Routine playParticle(std::string_view fxName, engine::Vec3 position);
    static engine::Routine popParticle(engine::Vec3 position, engine::Color colorObject);
    static engine::Routine particleTwoBlast(engine::Vec3 position1, engine::Vec3 position2);

    // Registers the three effect templates with the engine.
    static void registerTemplates();
};

}  // namespace shell
