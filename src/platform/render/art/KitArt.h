#pragma once

namespace lodestar {

class ArtLibrary;

// The controller kit's samples: its enemies, shot and turret, crates, barrel and the heart of the
// kit's health read-out.
//   kit/chaser0, kit/chaser1      the chasing rock biter, facing right, two steps (pivot at its feet)
//   kit/walker0, kit/walker1      the bouncing cave beetle, facing right (pivot at its feet)
//   kit/patroller                 the patrolling cave bat, facing left (pivot at its centre)
//   kit/shot, kit/turret          a glowing shot and the stone turret that fires it leftwards
//   kit/crate                     the crate to push and pull
//   kit/barrel, kit/barrel_shine  a barrel seen end-on, and its light, which stays upright as it rolls
//   kit/swipe_touch, kit/swipe_any  crates to fling: by a swipe that starts on them, or by any swipe
//   kit/heart                     one point of health
class KitArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
