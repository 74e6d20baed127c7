#pragma once
// Fixture of the way-path tests: the tween fixture and a builder of paths in code.

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/TweenTest.h"
#include "QvTools/Tween/Way/WayBezier.h"
#include "QvTools/Tween/Way/WayPoint.h"

class WayTest : public TweenTest {
protected:
    struct PointSetup {
        Engine::Vector3 position;
        /// The outgoing handle as an offset (the incoming one mirrors it).
        Engine::Vector3 handle;
    };

    /// A path on a new object ("Path", inactive when `active` is false) with one point per setup,
    /// its tables rebuilt.
    static QvTool::WayBezier* MakePath(const std::vector<PointSetup>& points, bool loop = false, bool active = true) {
        Engine::SceneObject* go = Engine::SceneObject::Create("Path");
        if (!active) go->SetActive(false);
        auto* path = go->AddComponent<QvTool::WayBezier>();
        path->loop = loop;
        for (const PointSetup& setup : points) {
            Engine::SceneObject* point = path->AddNewPoint();
            point->transform()->SetPosition(setup.position);
            point->GetComponent<QvTool::WayPoint>()->controlPoint = setup.handle;
        }
        path->RecalculateStoredValues();
        return path;
    }
    static QvTool::WayPoint* Point(QvTool::WayBezier* path, int i) { return path->controlPoints()[static_cast<std::size_t>(i)].Get(); }
};
