// What the bodies of the field are called, what they are made of and which of them meet.
#pragma once

#include "runtime/Physics.h"

namespace tolvaro {

struct BodyName {
    enum Tag : int {
        wall,
        kZone,
        exit,
        paddle,
        ball,
        pill,
        coin,
        gem,
        block,
        deadBlk,
        killBlk,
        key,
        ticket,
        xLife,
        bank,
        chest,
        door,
        doorSocket,
        post,
        switchPad,
        laser,
        coinlaser,
        portal,
        pinball,
        furnace,
        flame,
    };
};

inline constexpr CollisionFilter collFltrDefault{1, 2};  // meets the ball
inline constexpr CollisionFilter collFltrBall{2, 37};    // the field, the paddle, the kill zone
inline constexpr CollisionFilter collFltrPaddle{4, 58};  // the ball and all that falls
inline constexpr CollisionFilter collFltrPill{8, 36};    // the paddle and the kill zone
inline constexpr CollisionFilter collFltrCoin{16, 36};   // the same
inline constexpr CollisionFilter collFltrKZone{32, 26};  // the ball and all that falls

inline constexpr BodyPreset stndPhysics{.density = 1, .bounce = 1, .filter = collFltrDefault};
inline constexpr BodyPreset blockPhysics{.density = 5, .bounce = 1, .filter = collFltrDefault};
inline constexpr BodyPreset fieldSensor{.sensor = true, .filter = collFltrDefault};

constexpr BodyPreset fallingSensor(CollisionFilter filter) {
    return {.motion = BodyPreset::Motion::free, .sensor = true, .filter = filter};
}

}  // namespace tolvaro
