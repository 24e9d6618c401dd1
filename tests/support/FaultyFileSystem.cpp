/*
 * Keeps files in memory twice, as the running program sees them and as a power cut would leave
 * them, with a set of paths written but not yet flushed. Each operation passes `step` before it
 * changes the live files, so a fault leaves them as they were, save for a write, which gets half
 * its contents in.
 */
#include "support/FaultyFileSystem.h"

namespace q3 {

void FaultyFileSystem::arm(Fault fault, int operations) {
    // With 2 operations, two go well and the third is struck; with 0, the very next one is.
    mFault = fault;
    mCountdown = operations;
    mStruck = false;
}

std::vector<MemoryFileSystem> FaultyFileSystem::aftermaths() const {
    return {mLive, withoutUnflushedContents(), mDurable};
}

bool FaultyFileSystem::exists(const std::string& path) {
    step();
    return mLive.exists(path);
}

std::vector<std::string> FaultyFileSystem::list(const std::string& folder) {
    step();
    return mLive.list(folder);
}

Bytes FaultyFileSystem::read(const std::string& path, std::size_t maxSize) {
    step();
    return mLive.read(path, maxSize);
}

void FaultyFileSystem::createFolder(const std::string&) {
    step();
}

void FaultyFileSystem::write(const std::string& path, ByteView contents) {
    // Marked before the fault can strike, so that a half-written file counts as unflushed too.
    mUnflushed.insert(path);
    step([&] { mLive.write(path, contents.first(contents.size() / 2)); });
    mLive.write(path, contents);
}

void FaultyFileSystem::sync(const std::string& path) {
    step();
    // A path that is no live file is taken for a folder: syncing it makes the names durable, while
    // contents still unflushed become empty there.
    if (mLive.contents().contains(path))
        mUnflushed.erase(path);
    else
        mDurable = withoutUnflushedContents();
}

void FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    step();
    mLive.rename(from, to);
    // The mark belongs to the contents, so `to` loses its own and takes over the one `from` had.
    mUnflushed.erase(to);
    if (mUnflushed.erase(from) > 0)
        mUnflushed.insert(to);
}

void FaultyFileSystem::remove(const std::string& path) {
    step();
    mLive.remove(path);
    // A mark left behind would bring the removed file back, empty, in `withoutUnflushedContents`.
    mUnflushed.erase(path);
}

void FaultyFileSystem::step(const std::function<void()>& damage) {
    // The count runs on below zero, so the initial -1 never strikes, and `Once` strikes a single
    // time.
    const bool due = mCountdown-- == 0;
    if (!due && !(mStruck && mFault == Fault::ForGood))
        return;
    mStruck = true;
    if (damage)
        damage();
    if (mFault == Fault::Stop)
        throw Stopped();
    throw FileError("a fault put in by the test");
}

MemoryFileSystem FaultyFileSystem::withoutUnflushedContents() const {
    MemoryFileSystem files = mLive;
    for (const std::string& path : mUnflushed)
        files.write(path, {});
    return files;
}

} // namespace q3
