#pragma once

#include "engine/display/DisplayObject.h"

#include <map>
#include <vector>

namespace q3 {

/// The display objects made for one id. One that has no parent is free, the newest first.
class ObjectPool {
public:
    /// Far more than any scene shows; only a timeline that breeds gets there.
    static constexpr int kMaxLiveObjects = 100'000;

    /// Gives a free object, else one from `create`, after `prepare` has had it. While it is being prepared
    /// no other request gets it.
    template <class T, class Create, class Prepare>
    Ref<T> handOut(Create create, Prepare prepare) {
        const std::size_t index = takeFree().value_or(mEntries.size());
        if (index == mEntries.size())
            add(create());
        Ref<T> object = static_cast<T*>(mEntries[index].object.get());
        mEntries[index].resting = false;
        try {
            prepare(*object);
        } catch (...) {
            object->dispose();
            offer(index);
            throw;
        }
        offer(index);
        return object;
    }

    /// Makes objects from `create` until there are `count`, so that handing them out allocates nothing. They
    /// are free, and prepared when they are handed out.
    template <class Create>
    void reserve(std::size_t count, Create create) {
        if (mEntries.size() >= count)
            return;
        mEntries.reserve(count);
        while (mEntries.size() < count) {
            add(create());
            offer(mEntries.size() - 1);
        }
    }

    /// Disposes the objects that nobody but the pool holds, and tells whether there were any.
    bool disposeAbandoned();
    /// Takes every object out of the tree and disposes it for good.
    void retireAll();

private:
    struct Entry {
        Ref<DisplayObject> object;
        bool offered = false;
        bool resting = false;
    };

    std::optional<std::size_t> takeFree();
    void add(Ref<DisplayObject> object);
    void offer(std::size_t index);

    std::vector<Entry> mEntries;
    /// Every free object and some that have found a parent since, so that a request need not search: a
    /// heap with the newest on top. Each object is in it at most once.
    std::vector<std::size_t> mOffers;
    Scope mScope;
};

/// The pools of one kind of asset.
class ObjectPools {
public:
    ObjectPools() = default;
    ObjectPools(const ObjectPools&) = delete;
    ObjectPools& operator=(const ObjectPools&) = delete;
    ~ObjectPools() { retireFrom(0); }

    template <class T, class Create, class Prepare>
    Ref<T> handOut(int id, Create create, Prepare prepare) {
        auto& slot = mPools[id];
        if (!slot)
            slot = std::make_shared<ObjectPool>();
        // A handler that runs during the preparation may empty this very slot.
        const auto pool = slot;
        return pool->handOut<T>(create, prepare);
    }

    template <class Create>
    void reserve(int id, std::size_t count, Create create) {
        auto& slot = mPools[id];
        if (!slot)
            slot = std::make_shared<ObjectPool>();
        slot->reserve(count, create);
    }

    /// Later requests get new objects; those in use are left to their users.
    void forget(int id) { mPools.erase(id); }
    void retire(int id);
    void retireFrom(int firstId);
    void disposeAbandoned();

private:
    std::map<int, std::shared_ptr<ObjectPool>> mPools;
};

} // namespace q3
