#pragma once
// Collection helpers: the last element, random picks (optionally never the previous index), random
// removal and subsets, the component nearest to a point, positions, membership, moving an element
// inside a list, copies and a dictionary insert that replaces.
//
// "Lists" are std::vector (the operations that change them); read-only operations take any
// random-access range (std::vector, std::array, std::span, plain arrays). Equality is the element
// type's ==, so pointer and Ref elements compare by identity. Containers are values here, so there
// is no null list: the empty one plays its part. Random draws use the shared Engine::Random. A pick
// from an empty range gives the element type's default value (nullptr, 0, a default record) and
// draws nothing; callers make sure there is an element. Nothing here logs. Main thread only (the
// shared generator is not locked; the other helpers are pure).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tools/Extension/QvExtensionText.h"

namespace QvTool::QvExtension {

/// A uniform random index in [0, count); 0 for a count of 0 or less.
int RandomIndex(int count);
/// A uniform random index in [0, count) other than `repeat` when count is above 1 (redrawing while
/// it equals `repeat`), stored in `repeat`. A `repeat` outside [0, count) restricts nothing; with
/// one element the index is 0 whatever `repeat` holds. For a count of 0 or less: -1, `repeat` left
/// unchanged, nothing drawn.
int RandomIndex(int count, int& repeat);

namespace detail {
template <class R>
concept Sequence = std::ranges::random_access_range<R> && std::ranges::sized_range<R> && !Dictionary<R>;

template <class R>
int Count(const R& range) {
    return static_cast<int>(std::ranges::size(range));
}

template <std::derived_from<Engine::Component> T>
T* Target(T* item) {
    return item;
}
template <std::derived_from<Engine::Component> T>
T* Target(const Engine::Ref<T>& item) {
    return item.Get();
}
}  // namespace detail

/// The number of elements.
template <detail::Sequence R>
int GetCount(const R& range) {
    return detail::Count(range);
}

/// The last element; the element type's default value when the range is empty.
template <detail::Sequence R>
std::ranges::range_value_t<R> GetLast(const R& range) {
    if (std::ranges::empty(range)) return {};
    return std::ranges::begin(range)[detail::Count(range) - 1];
}

/// The element at a uniform random index; the default value (nothing drawn) when empty.
template <detail::Sequence R>
std::ranges::range_value_t<R> GetRandom(const R& range) {
    if (std::ranges::empty(range)) return {};
    return std::ranges::begin(range)[RandomIndex(detail::Count(range))];
}

/// A random element whose index differs from `repeat` when there are at least two, the chosen
/// index stored in `repeat` (see RandomIndex). The caller keeps `repeat` between calls, starting
/// at -1; equal elements at other indexes may still follow each other. Empty: the default value,
/// `repeat` unchanged.
template <detail::Sequence R>
std::ranges::range_value_t<R> GetRandom(const R& range, int& repeat) {
    if (std::ranges::empty(range)) return {};
    return std::ranges::begin(range)[RandomIndex(detail::Count(range), repeat)];
}

/// GetRandom, then removes the first element equal to the pick (not necessarily the picked
/// index); returns the pick. Empty: the default value and no change.
template <class T>
T PopRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    T pick = GetRandom(list);
    list.erase(std::ranges::find(list, pick));
    return pick;
}

/// A new list of `count` random elements of `list`:
///   count > size:             a copy of the whole list, in list order;
///   count <= size / 2:        `count` elements popped one by one from a copy, in draw order
///                             (empty for a negative count);
///   size / 2 < count <= size: a copy from which size - count random elements were popped, the
///                             survivors in list order.
template <detail::Sequence R>
std::vector<std::ranges::range_value_t<R>> GetRandomList(const R& list, int count) {
    std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(list), std::ranges::end(list));
    const int n = detail::Count(copy);
    if (count > n) return copy;
    if (static_cast<float>(count) <= static_cast<float>(n) * 0.5f) {
        std::vector<std::ranges::range_value_t<R>> drawn;
        if (count > 0) drawn.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) drawn.push_back(PopRandom(copy));
        return drawn;
    }
    for (int i = count; i < n; ++i) PopRandom(copy);
    return copy;
}

/// GetRandomList(list, n) with n a whole number drawn in [min, max) (`min` when the range is empty).
template <detail::Sequence R>
std::vector<std::ranges::range_value_t<R>> GetRandomList(const R& list, int min, int max) {
    return GetRandomList(list, Engine::Random::Range(min, max));
}

/// The live component (pointer or Ref elements) nearest to `worldPos` by straight-line distance; of
/// equally near ones the first. Null and destroyed elements are skipped wherever they stand, so the
/// result is nullptr only when no element is alive (or the range is empty).
template <std::ranges::input_range R>
    requires requires(std::ranges::range_reference_t<const R> item) { detail::Target(item); }
auto GetRecent(const R& list, const Engine::Vector3& worldPos) {
    decltype(detail::Target(*std::ranges::begin(list))) best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& item : list) {
        auto* target = detail::Target(item);
        if (!target) continue;
        const float distance = Engine::Vector3::Distance(target->transform()->position(), worldPos);
        if (distance < bestDistance) {
            best = target;
            bestDistance = distance;
        }
    }
    return best;
}

/// The position of the first element equal to `t`; -1 when there is none.
template <detail::Sequence R>
int IndexOf(const R& range, const std::ranges::range_value_t<R>& t) {
    auto it = std::ranges::find(range, t);
    return it == std::ranges::end(range) ? -1 : static_cast<int>(it - std::ranges::begin(range));
}

/// The position of `key` in the dictionary's enumeration order (insertion order for OrderedMap,
/// key order for std::map), counting from 0; -1 when absent.
template <detail::Dictionary D>
int IndexOf(const D& dict, const typename D::key_type& key) {
    int index = 0;
    for (const auto& entry : dict) {
        if (entry.first == key) return index;
        ++index;
    }
    return -1;
}

/// True when the first element equal to `t` is at position 0.
template <detail::Sequence R>
bool IsFirst(const R& list, const std::ranges::range_value_t<R>& t) {
    return IndexOf(list, t) == 0;
}

/// True when the first element equal to `t` is the last element; false when `t` is absent (also
/// for an empty list).
template <detail::Sequence R>
bool IsLast(const R& list, const std::ranges::range_value_t<R>& t) {
    const int index = IndexOf(list, t);
    return index >= 0 && index == detail::Count(list) - 1;
}

/// True when some element equals `t` (for pointers and Refs: is the very same object).
template <detail::Sequence R>
bool Contains(const R& array, const std::ranges::range_value_t<R>& t) {
    return IndexOf(array, t) >= 0;
}

/// False when `list` has fewer elements than `other`; otherwise true when every element of `other`
/// is in `list` (true for an empty `other`).
template <detail::Sequence R, detail::Sequence O>
    requires std::equality_comparable_with<std::ranges::range_value_t<R>, std::ranges::range_value_t<O>> &&
             (!std::same_as<std::ranges::range_value_t<R>, O>)
bool Contains(const R& list, const O& other) {
    if (detail::Count(list) < detail::Count(other)) return false;
    return std::ranges::all_of(other, [&list](const auto& item) { return std::ranges::find(list, item) != std::ranges::end(list); });
}

/// Moves the first element equal to `t` one place toward the front; nothing when it is first or
/// absent.
template <class T>
void MoveForward(std::vector<T>& list, const std::type_identity_t<T>& t) {
    const int index = IndexOf(list, t);
    if (index < 1) return;
    std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(index - 1)]);
}

/// Moves the first element equal to `t` one place toward the end; nothing when it is absent or
/// last.
template <class T>
void MoveBack(std::vector<T>& list, const std::type_identity_t<T>& t) {
    const int index = IndexOf(list, t);
    if (index < 0 || index == GetCount(list) - 1) return;
    std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(index + 1)]);
}

/// Moves the first element equal to `t` to the front, the others keeping their order; nothing when
/// absent.
template <class T>
void MoveToFirst(std::vector<T>& list, const std::type_identity_t<T>& t) {
    const int index = IndexOf(list, t);
    if (index < 0) return;
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

/// Moves the first element equal to `t` to the end, the others keeping their order; nothing when
/// absent.
template <class T>
void MoveToLast(std::vector<T>& list, const std::type_identity_t<T>& t) {
    const int index = IndexOf(list, t);
    if (index < 0) return;
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
}

/// A new list with the same elements in the same order.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

/// A new list with the same elements in the same order, from any range.
template <detail::Sequence R>
std::vector<std::ranges::range_value_t<R>> ToArray(const R& array) {
    return {std::ranges::begin(array), std::ranges::end(array)};
}

/// Afterwards `key` maps to `value`: added (at the end, for OrderedMap) when absent, replaced in
/// place when present.
template <detail::Dictionary D>
void AddSafe(D& dict, const typename D::key_type& key, const typename D::mapped_type& value) {
    dict.insert_or_assign(key, value);
}

}  // namespace QvTool::QvExtension
