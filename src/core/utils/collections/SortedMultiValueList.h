#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace vornhald::utils::collections {

// A map kept sorted by key (ascending, by TKey's operator<) that holds under each key every
// value added with it, in the order added. Iterating gives all values: keys in order, and each
// key's values in the order added. Changing the keys while iterating is not supported.
template <class TKey, class TValue>
class SortedMultiValueList {
    using Data = std::map<TKey, std::vector<TValue>>;

public:
    template <bool Const>
    class Iterator;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    // The number of distinct keys, not of values.
    int Count() const { return static_cast<int>(_data.size()); }

    void Add(const TKey& key, TValue value) { _data[key].push_back(std::move(value)); }
    // An absent key is ignored.
    void Remove(const TKey& key) { _data.erase(key); }
    // The key at `id` in sorted order, with its values; std::out_of_range outside 0..Count()-1.
    void RemoveAt(int id) {
        if (id < 0 || id >= Count()) {
            throw std::out_of_range("SortedMultiValueList::RemoveAt: index out of range");
        }
        _data.erase(std::next(_data.begin(), id));
    }
    void Clear() { _data.clear(); }
    bool ContainsKey(const TKey& key) const { return _data.contains(key); }

    // Points `values` at the key's own list (what is added to it belongs to the collection) and
    // returns true. An absent key is std::out_of_range: it never returns false.
    bool TryGetValues(const TKey& key, std::vector<TValue>*& values) {
        values = &ValuesOf(key);
        return true;
    }
    // The number of values under the key; std::out_of_range for an absent key.
    int ValuesCount(const TKey& key) const { return static_cast<int>(ValuesOf(key).size()); }

    iterator begin() { return iterator(_data.begin(), _data.end()); }
    iterator end() { return iterator(_data.end(), _data.end()); }
    const_iterator begin() const { return const_iterator(_data.begin(), _data.end()); }
    const_iterator end() const { return const_iterator(_data.end(), _data.end()); }

    // Walks the lists lazily: through a key's list, then on to the next key's.
    template <bool Const>
    class Iterator {
        using MapIterator =
            std::conditional_t<Const, typename Data::const_iterator, typename Data::iterator>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const TValue*, TValue*>;
        using reference = std::conditional_t<Const, const TValue&, TValue&>;

        Iterator() = default;
        Iterator(MapIterator key, MapIterator end) : key_(key), end_(end) { SkipEmpty(); }

        reference operator*() const { return key_->second[index_]; }
        pointer operator->() const { return &key_->second[index_]; }
        Iterator& operator++() {
            ++index_;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.key_ == b.key_ && a.index_ == b.index_;
        }

    private:
        // On to the next key once a list is done; a list emptied through TryGetValues is passed.
        void SkipEmpty() {
            while (key_ != end_ && index_ >= key_->second.size()) {
                ++key_;
                index_ = 0;
            }
        }

        MapIterator key_{};
        MapIterator end_{};
        std::size_t index_ = 0;
    };

private:
    std::vector<TValue>& ValuesOf(const TKey& key) { return _data.at(key); }
    const std::vector<TValue>& ValuesOf(const TKey& key) const { return _data.at(key); }

    Data _data;
};

}  // namespace vornhald::utils::collections
