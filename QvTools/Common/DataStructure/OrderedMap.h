#pragma once
// OrderedMap<K, V>: a dictionary that enumerates its entries in insertion order.
//
// The toolkit's dictionaries are walked by position (QvExtension::IndexOf, texts of dictionaries,
// registries listed in registration order), so their order must be defined and stable: a new key
// goes to the end, replacing a value keeps the entry's place, erasing closes the gap. Lookups by key
// are hashed (K needs std::hash and ==). Iterators and references stay valid until their entry is
// erased; entries are std::pair<const K, V>, as in the standard maps. Not thread-safe.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace QvTool {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
    using Entries = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) try_emplace(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) { Reindex(); }
    // Entries have const keys, so a list cannot be assigned over another: copy, then move in.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    // Moving a std::list keeps its iterators valid, so the index moves along unchanged.
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    size_type size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    bool contains(const K& key) const { return m_index.contains(key); }
    /// end() when the key is absent.
    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : const_iterator(it->second);
    }
    /// The value of `key`, or nullptr when absent; valid until that entry is erased.
    V* TryGet(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &it->second->second;
    }
    const V* TryGet(const K& key) const { return const_cast<OrderedMap&>(*this).TryGet(key); }
    /// Throws std::out_of_range when the key is absent.
    V& at(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap&>(*this).at(key); }
    /// The value of `key`, appending a default-constructed one when the key is absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    /// Appends (key, V(args...)) when the key is absent; otherwise changes nothing. True when added.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = m_index.find(key); it != m_index.end()) return {it->second, false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        auto added = std::prev(m_entries.end());
        m_index.emplace(key, added);
        return {added, true};
    }
    /// Appends the entry when the key is absent, else replaces its value in place. True when added.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }

    /// Removes the key's entry; the number removed (0 or 1).
    size_type erase(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return 0;
        m_entries.erase(it->second);
        m_index.erase(it);
        return 1;
    }
    /// Removes the entry at `pos` (not end()); the iterator to the entry after it.
    iterator erase(const_iterator pos) {
        m_index.erase(pos->first);
        return m_entries.erase(pos);
    }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    /// Same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    void Reindex() {
        m_index.clear();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) m_index.emplace(it->first, it);
    }

    Entries m_entries;
    std::unordered_map<K, iterator, Hash> m_index;
};

}  // namespace QvTool
