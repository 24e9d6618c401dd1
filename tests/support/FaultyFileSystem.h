#pragma once

#include "platform/files/MemoryFileSystem.h"

#include <functional>
#include <set>

namespace q3 {

/// Files in memory whose every operation can be made to fail, or to be the program's last.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Fault { Once, ForGood, Stop };
    /// Stands for the end of the program; nothing under test catches it.
    struct Stopped {};

    explicit FaultyFileSystem(const MemoryFileSystem& start = {}) : mLive(start), mDurable(start) {}

    /// The fault strikes after `operations` more have gone well. A write that it strikes is left half done.
    void arm(Fault fault, int operations);
    [[nodiscard]] bool struck() const { return mStruck; }

    /// What a fresh start may find: after the program alone ended; after a power cut that kept the newest
    /// names but no unflushed contents; and after one that kept nothing unflushed.
    [[nodiscard]] std::vector<MemoryFileSystem> aftermaths() const;

    bool exists(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) override;
    Bytes read(const std::string& path, std::size_t maxSize) override;
    void createFolder(const std::string& path) override;
    void write(const std::string& path, ByteView contents) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    void step(const std::function<void()>& damage = {});
    [[nodiscard]] MemoryFileSystem withoutUnflushedContents() const;

    MemoryFileSystem mLive;
    MemoryFileSystem mDurable;
    std::set<std::string> mUnflushed;
    Fault mFault = Fault::Once;
    int mCountdown = -1;
    bool mStruck = false;
};

} // namespace q3
