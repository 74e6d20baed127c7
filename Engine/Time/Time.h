#pragma once
// Engine time, as every hook of a frame sees it. The frame loop writes it; everyone else reads.
//
// Values are constant within a frame. Inside FixedUpdate, deltaTime is fixedDeltaTime and time is
// fixedTime, so fixed-step code can use the same names as frame code.

namespace Engine {

struct Time {
    static inline float deltaTime = 0;           ///< scaled frame time (fixedDeltaTime inside fixed steps)
    static inline float unscaledDeltaTime = 0;   ///< frame time before the time scale
    static inline float time = 0;                ///< scaled time since start (fixedTime inside fixed steps)
    static inline float unscaledTime = 0;        ///< unscaled time since start
    static inline double timeAsDouble = 0;       ///< time, accumulated without float rounding
    static inline double unscaledTimeAsDouble = 0;
    static inline double realtimeSinceStartup = 0;  ///< the clock's reading at the start of the frame
    static inline int frameCount = 0;            ///< frames begun so far; 1 during the first frame
    static inline float timeScale = 1;           ///< a negative value is read as 0
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;            ///< scaled time of the latest fixed step
    static inline double fixedTimeAsDouble = 0;   ///< fixedTime, accumulated without float rounding
    /// The longest frame the loop accounts for, unless the game changes maximumDeltaTime.
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    static inline float maximumDeltaTime = kDefaultMaximumDeltaTime;
    static inline bool inFixedTimeStep = false;

    /// Back to the state before the first frame (tests, engine restart).
    static void Reset();
};

}  // namespace Engine
