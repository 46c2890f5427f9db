#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// A map that keeps its keys in the order they were first added, as a saved dictionary keeps them,
// so that a map read from a file is written back in the file's order. Lookups walk the entries:
// it is meant for a handful of keys.
template <class K, class V>
class InsertionOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    // A key given twice keeps its first place and its last value.
    InsertionOrderedMap(std::initializer_list<value_type> entries) : InsertionOrderedMap(entries.begin(), entries.end()) {}
    template <class It>
    InsertionOrderedMap(It first, It last) {
        for (; first != last; ++first) (*this)[first->first] = first->second;
    }

    V& operator[](const K& key) {
        if (iterator found = find(key); found != end()) return found->second;
        return entries.emplace_back(key, V{}).second;
    }
    const V& at(const K& key) const {
        const const_iterator found = find(key);
        if (found == end()) throw std::out_of_range("InsertionOrderedMap::at: no such key");
        return found->second;
    }

    iterator find(const K& key) { return begin() + Index(key); }
    const_iterator find(const K& key) const { return begin() + Index(key); }

    template <class Pred>
    void EraseIf(Pred pred) {
        std::erase_if(entries, pred);
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    // Equal in keys, values and order.
    bool operator==(const InsertionOrderedMap&) const = default;

private:
    std::ptrdiff_t Index(const K& key) const {
        std::ptrdiff_t i = 0;
        for (const value_type& entry : entries) {
            if (entry.first == key) break;
            ++i;
        }
        return i;
    }
    std::vector<value_type> entries;
};

}  // namespace platform
