#pragma once
// RenderAssets: the owner of textures, sprites and materials made at run time (by code rather than
// loaded by Resources, whose cache owns those). What it holds lives until Reset, so Refs to it stay
// true meanwhile; Release frees one early (Refs to it then test false). Main thread only.

#include <memory>

#include "Engine/Scene/Asset.h"

namespace Engine {

class RenderAssets {
public:
    /// Takes ownership and returns the asset; nullptr stays nullptr.
    template <class T>
    static T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        if (raw) Keep(std::unique_ptr<Asset>(asset.release()));
        return raw;
    }
    /// Frees an asset it owns; anything else (nullptr, a loaded resource) is left alone.
    static void Release(const Asset* asset);
    /// Number of assets held, for tests and benchmarks.
    static int count();
    /// Frees everything it holds.
    static void Reset();

private:
    static void Keep(std::unique_ptr<Asset> asset);
};

}  // namespace Engine
