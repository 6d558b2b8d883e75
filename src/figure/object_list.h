// SPDX-License-Identifier: GPL-3.0-or-later
// The objects of one plane figure in definition order. Each object has its own place in memory and
// the list holds one small handle per object, so that putting objects in a new order (a redefined
// object going after its new parents) moves handles, never the objects themselves; a reference to
// an object stays valid while it is in the figure, whatever moves. Read like a vector: index,
// size, iteration in definition order.
#pragma once

#include "object.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace pytha::figure {

class FigureModel;

class ObjectList {
    using Handles = std::vector<Object *>;

public:
    // Goes through the handles in order and gives the objects.
    template <class T, class Base> class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = T *;
        using reference = T &;

        Iterator() = default;
        explicit Iterator(Base at) : at_(at) {}
        // A list's iterator is also one of its read-only iterators.
        template <class U, class B, class = std::enable_if_t<std::is_const_v<T> && !std::is_const_v<U>>>
        Iterator(const Iterator<U, B> &other) : at_(other.base())
        {
        }

        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        reference operator[](difference_type n) const { return *at_[n]; }
        Iterator &operator++() { ++at_; return *this; }
        Iterator operator++(int) { Iterator was = *this; ++at_; return was; }
        Iterator &operator--() { --at_; return *this; }
        Iterator operator--(int) { Iterator was = *this; --at_; return was; }
        Iterator &operator+=(difference_type n) { at_ += n; return *this; }
        Iterator &operator-=(difference_type n) { at_ -= n; return *this; }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator &a, const Iterator &b) { return a.at_ - b.at_; }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.at_ == b.at_; }
        friend auto operator<=>(const Iterator &a, const Iterator &b) { return a.at_ <=> b.at_; }
        Base base() const { return at_; }

    private:
        Base at_{};
    };
    using iterator = Iterator<Object, Handles::const_iterator>;
    using const_iterator = Iterator<const Object, Handles::const_iterator>;
    using value_type = Object;
    using size_type = std::size_t;

    ObjectList() = default;
    // A copy holds copies of the objects (a figure is copied with its objects), in one block.
    ObjectList(const ObjectList &other)
    {
        reserve(other.size());
        for (const Object *o : other.handles_)
            push_back(Object(*o));
    }
    ObjectList &operator=(const ObjectList &other)
    {
        if (this != &other)
            *this = ObjectList(other);
        return *this;
    }
    ObjectList(ObjectList &&other) noexcept
        : handles_(std::move(other.handles_)), blocks_(std::move(other.blocks_)), spare_(std::move(other.spare_))
    {
        other.handles_.clear();
        other.blocks_.clear();
        other.spare_.clear();
    }
    ObjectList &operator=(ObjectList &&other) noexcept
    {
        if (this != &other) {
            freeBlocks();
            handles_ = std::move(other.handles_);
            blocks_ = std::move(other.blocks_);
            spare_ = std::move(other.spare_);
            other.handles_.clear();
            other.blocks_.clear();
            other.spare_.clear();
        }
        return *this;
    }
    ~ObjectList() { freeBlocks(); }

    std::size_t size() const { return handles_.size(); }
    bool empty() const { return handles_.empty(); }
    Object &operator[](std::size_t i) { return *handles_[i]; }
    const Object &operator[](std::size_t i) const { return *handles_[i]; }
    Object &back() { return *handles_.back(); }
    const Object &back() const { return *handles_.back(); }
    iterator begin() { return iterator(handles_.cbegin()); }
    iterator end() { return iterator(handles_.cend()); }
    const_iterator begin() const { return const_iterator(handles_.cbegin()); }
    const_iterator end() const { return const_iterator(handles_.cend()); }

private:
    friend class FigureModel; // the only one that adds, removes and orders objects

    // Room for `count` objects in all without a new block.
    void reserve(std::size_t count)
    {
        handles_.reserve(count);
        const std::size_t room = spare_.size() + (blocks_.empty() ? 0 : blocks_.back().size - blocks_.back().used);
        if (handles_.size() + room < count)
            newBlock(count - handles_.size() - room);
    }
    void push_back(Object &&object)
    {
        Object *at;
        if (!spare_.empty()) {
            at = spare_.back();
            spare_.pop_back();
            *at = std::move(object);
        } else {
            if (blocks_.empty() || blocks_.back().used == blocks_.back().size)
                newBlock(std::min<std::size_t>(std::max<std::size_t>(blocks_.empty() ? 0 : 2 * blocks_.back().size, 64), 4096));
            Block &b = blocks_.back();
            at = std::construct_at(b.objects + b.used, std::move(object));
            ++b.used;
        }
        handles_.push_back(at);
    }
    // The object goes (its place is kept for the next one).
    void release(Object *o)
    {
        *o = Object();
        spare_.push_back(o);
    }
    void pop_back()
    {
        release(handles_.back());
        handles_.pop_back();
    }
    void newBlock(std::size_t size) { blocks_.push_back({std::allocator<Object>().allocate(size), size, 0}); }
    void freeBlocks()
    {
        for (const Block &b : blocks_) {
            std::destroy_n(b.objects, b.used);
            std::allocator<Object>().deallocate(b.objects, b.size);
        }
        blocks_.clear();
    }

    // The objects live in blocks, allocated a few at a time and freed together, and never move there;
    // handles_ gives them in definition order. spare_: places of objects that went.
    struct Block {
        Object *objects;
        std::size_t size;
        std::size_t used; // objects[0 .. used) are built
    };
    Handles handles_;
    std::vector<Block> blocks_;
    std::vector<Object *> spare_;
};

} // namespace pytha::figure
