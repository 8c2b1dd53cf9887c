#pragma once

namespace lodestar {

// Crouching and crouch slides.
struct CrouchDetails {
    bool canCrouch = true;
    // Crouching while moving fast slides.
    bool canCrouchSlide = true;
    // Crouching allowed while airborne.
    bool canCrouchJump = false;
    // Speed above which a crouch becomes a slide, and at or below which a slide ends.
    float minVelocityForSlide = 3.0f;
    float minVelocityForStopSlide = 1.75f;
    // Drag rate while sliding.
    float slideDrag = 0.6f;
    // Crouching shortens the head probes, by this divisor.
    bool useHeightReduction = false;
    float heightReductionFactor = 2.0f;
    // While crouched with height reduction, side probes with a higher offset y are skipped. Scene-set.
    float ignoredSideCollidersHigherThan = 0.0f;
    // Extra head clearance tested while sliding without height reduction. Scene-set.
    float headDetectionDistance = 0.0f;
};

}  // namespace lodestar
