/*
 * Pins down the conventions of the engine's maths types: what == tolerates, which functions clamp,
 * the order of Euler turns and what degenerate input returns. Results that come out of
 * trigonometry are mostly compared with a tolerance, because == on vectors is very strict.
 * Rotations need care as well, since a quaternion and its negative turn things the same way but
 * compare as different. Other code relies on these signs and orders, so a changed expectation here
 * means changed behaviour.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "Engine/Core/Mathf.h"

namespace Engine {

// Readable failure messages for the engine's vector and rotation types.
void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
// GoogleTest finds PrintTo through the namespace of its argument, so both overloads stay in Engine
// and outside the unnamed namespace.
void PrintTo(const Quaternion& q, std::ostream* os) { *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")"; }

namespace {

// Compares each component on its own and far more loosely than ==, which already refuses a
// difference of 1e-5.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are one rotation; the engine's == tells them apart.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::fabs(Quaternion::Dot(a, b)) > kQuaternionEqualityDot; }

TEST(Math, VectorEqualityUsesTheSquaredDistanceThreshold) {
    // The squared distance is about 2.5e-11 here and 1e-10 on the next line, so the limit lies
    // between the two.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1e-5f, 0, 0));
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dot product of q and -q is -1. A signed comparison sees two values, and SameRotation
    // takes the absolute value to see one.
    EXPECT_FALSE(q == Quaternion(-glm::quat(q))) << "the rule is signed";
    EXPECT_TRUE(SameRotation(q, Quaternion(-glm::quat(q))));
}

TEST(Math, VectorHelpersClampAndGuardDegenerateInput) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), -1.0f), Vector2::zero());
    // The way to the target is 5 long, so a step of 2 covers 2/5 of it: (1.2, 1.6, 0). A step of 9
    // would overshoot and stops at the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 2.0f), Vector3(1.2f, 1.6f, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 9.0f), Vector3(3, 4, 0));
    // A vector this short has no reliable direction, so the result is zero instead of a division
    // by almost nothing.
    EXPECT_EQ(Vector3::Normalize(Vector3(1e-6f, 0, 0)), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 1, 3)), 2.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning from right to down is clockwise, which counts as negative.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Math, VectorSlerpTurnsDirectionAndBlendsLength) {
    // Halfway between lengths 2 and 4 is 3, and halfway between the directions is 45 degrees, so x
    // and z are each 3/√2, about 2.12.
    Vector3 half = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    float diagonal = 3.0f / std::sqrt(2.0f);
    ExpectNear(half, Vector3(diagonal, 0, diagonal));
    EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::up(), 3.0f), Vector3::up());
    EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::up(), -1.0f), Vector3::right());
    // Right to up is 90 degrees; a factor of 2 carries on to 180, which is left.
    ExpectNear(Vector3::SlerpUnclamped(Vector3::right(), Vector3::up(), 2.0f), Vector3::left());

    // Opposite directions are joined by many equal arcs, so the test fixes only the length and the
    // right angle to the start, not which way the turn goes.
    Vector3 opposite = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right()), 0.0f, 1e-5f);
}

TEST(Math, EulerAppliesZThenXThenY) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // The rightmost factor acts first, so the product Y * X * Z turns about Z, then X, then Y.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(30, 40, 50), composed);
}

struct EulerCase {
    Vector3 in;
    Vector3 out;
};

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    // X reads back between -90 and 90 before wrapping, so 120 returns as 60 with Y and Z turned by
    // 180. Negative angles gain 360: -30 becomes 330. At X = 90 the Y and Z turns share one axis
    // and merge to 30 - 10 = 20; at X = -90 they merge to 30 + 10 = 40.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{45, 180, 270}, {45, 180, 270}},
        {{300, 10, 350}, {300, 10, 350}},
        {{89.5f, 30, 40}, {89.5f, 30, 40}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{120, 0, 0}, {60, 180, 180}},
        {{0, 720, 0}, {0, 0, 0}},
        // Gimbal lock: the whole vertical turn goes to Y.
        {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},
    };
    for (const EulerCase& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 angles = q.eulerAngles();
        SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ") read back as ("
                                        << angles.x << ", " << angles.y << ", " << angles.z << ")");
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // DeltaAngle measures the way round the circle, so 359.99 counts as close to 0. A
            // plain difference would fail there.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.out[axis]), 0.0f, 0.02f);
        }
        // Whatever angles are read back, they must rebuild the same rotation, if perhaps with the
        // opposite sign.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
}

TEST(Math, RotationInterpolationClampsOrExtrapolatesOnTheShortArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // -b is the same rotation; interpolation must not take the long way round.
    EXPECT_EQ(Quaternion::Slerp(a, Quaternion(-glm::quat(b)), 0.5f), Quaternion::Euler(0, 45, 0));

    Quaternion lerped = Quaternion::Lerp(a, b, 0.5f);
    // The midpoint of two unit quaternions is shorter than 1, about 0.92 for this pair, so Lerp
    // has to normalise its result.
    EXPECT_NEAR(glm::length(glm::quat(lerped)), 1.0f, 1e-6f);
    EXPECT_EQ(lerped, Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 5.0f), b);
    // Going past the end keeps unit length too; just the direction is checked, as an angle beyond
    // the 90 degrees of b.
    Quaternion beyond = Quaternion::LerpUnclamped(a, b, 1.5f);
    EXPECT_NEAR(glm::length(glm::quat(beyond)), 1.0f, 1e-6f);
    EXPECT_GT(Quaternion::Angle(a, beyond), 90.0f);
}

TEST(Math, RotationHelpers) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    // The second argument says where up should point, so the turned up vector must land on right.
    ExpectNear(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right());
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // No direction to look in gives no rotation; a zero axis does the same in AngleAxis below.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::back()) * Vector3::right(), Vector3::back());
    // For opposite vectors the cross product is zero and gives no axis, so this case needs an axis
    // chosen separately.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion(Quaternion::Inverse(Quaternion::Euler(10, 20, 30)) * Quaternion::Euler(10, 20, 30)), Quaternion::identity());
    // The step is limited to 30 of the 90 degrees; 200 on the next line is more than the whole way
    // and ends exactly at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 200), Quaternion::Euler(0, 90, 0));
}

TEST(Math, MatrixTransformsScaleThenRotateThenMove) {
    EXPECT_EQ(Matrix4x4(), Matrix4x4::identity());
    // For the point (1, 0, 0): scaling gives (2, 0, 0), the 90 degree turn about Y gives (0, 0,
    // -2), and the move gives (1, 2, 1). MultiplyVector leaves out the move.
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    ExpectNear(m.MultiplyPoint3x4(Vector3::right()), Vector3(1, 2, 1));
    ExpectNear(m.MultiplyPoint(Vector3::right()), Vector3(1, 2, 1));
    ExpectNear(m.MultiplyVector(Vector3::right()), Vector3(0, 0, -2));
    ExpectNear(m.inverse().MultiplyPoint3x4(Vector3(1, 2, 1)), Vector3::right());

    Matrix4x4 projective;
    // Makes w equal 2 for points. MultiplyPoint divides by it and halves the result, while
    // MultiplyPoint3x4 ignores the last row.
    projective[3][3] = 2.0f;
    ExpectNear(projective.MultiplyPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    ExpectNear(projective.MultiplyPoint3x4(Vector3(2, 4, 6)), Vector3(2, 4, 6));
}

}  // namespace
}  // namespace Engine

// Stands outside namespace Engine, so the operators must also be found from code that doesn't open
// it. The steps give (2, 3, 4), (2, 2, 4), (4, 4, 8) and then (1, 1, 2).
TEST(Math, CompoundAssignmentWorksOnEngineVectors) {
    Engine::Vector3 v(1, 2, 3);
    v += Engine::Vector3(1, 1, 1);
    v -= Engine::Vector3(0, 1, 0);
    v *= 2.0f;
    v /= 4.0f;
    EXPECT_TRUE(v == Engine::Vector3(1, 1, 2));
    Engine::Vector2 w(1, 2);
    // Multiplying two vectors works per component: 1 * 3 and 2 * 4.
    w *= Engine::Vector2(3, 4);
    EXPECT_TRUE(w == Engine::Vector2(3, 8));
}
