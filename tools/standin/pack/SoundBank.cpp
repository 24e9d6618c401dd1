/*
 * Reads a pack's sound groups and sounds, encodes the sounds to MP3 in parallel, and answers
 * lookups for the timelines. The constructor does all the work, and afterwards the bank is only
 * read. Sounds are kept under their full name, pack first, and lookups bring a name into that form
 * before they search.
 */
#include "pack/SoundBank.h"

#include "Parallel.h"
#include "encode/Encoders.h"
#include "model/Sounds.h"
#include "pack/Ids.h"

#include <algorithm>

namespace q3::standin {
namespace {

// A group's number goes into a byte and 0 means no group, which leaves 1 to 255.
constexpr std::size_t kMostGroups = 255;

std::string_view folderOf(std::string_view name) {
    const auto slash = name.find('/');
    return slash == std::string_view::npos ? "" : name.substr(0, slash);
}

} // namespace

SoundBank::SoundBank(const Manifest& manifest) : mPack(manifest.pack()) {
    const PackKind& kind = PackKind::of(mPack);
    for (const Definition& group : manifest.definitions("groups")) {
        if (kind.role != PackKind::Role::Level || mGroups.size() == kMostGroups)
            group.node.fail("only a level has sound groups, and {} at most", kMostGroups);
        mGroups.push_back(group.name);
    }

    Ids ids(kind.sounds, "sounds");
    std::vector<std::pair<SoundRecipe, Sound*>> jobs;
    for (const Definition& sound : manifest.definitions("sounds")) {
        if (!sound.node.isText())
            sound.node.allow({kSoundKeys});
        const std::string name = mPack + "/" + sound.name;
        // The job keeps a pointer into mSounds while later sounds are still being added, so the
        // map must not move its elements. Ids are taken here, in manifest order, and the sorting
        // below does not touch them.
        jobs.emplace_back(readSound(sound.node, name), &(mSounds[name] = {ids.take(sound.node)}));
    }
    // The longest sounds start first, so that a long one is not left running alone at the end.
    std::ranges::stable_sort(jobs, std::greater{}, [](const auto& job) { return job.first.options.seconds; });
    forEachInParallel(jobs.size(),
                      [&](std::size_t i) { jobs[i].second->mp3 = encodeMp3(jobs[i].first.samples()); });
}

bool SoundBank::isForeign(std::string_view name) const {
    const auto pack = folderOf(name);
    // The folder of another level does not count as foreign: fullName() puts this pack in front of
    // such a name, and find() fails if the pack has no such sound.
    return pack != mPack && PackKind::of(pack).role != PackKind::Role::Level;
}

std::string SoundBank::fullName(const std::string& name) const {
    return isForeign(name) || folderOf(name) == mPack ? name : mPack + "/" + name;
}

const SoundBank::Sound* SoundBank::find(const std::string& name, const Node& user) const {
    if (isForeign(name))
        return nullptr;
    const auto sound = mSounds.find(fullName(name));
    if (sound == mSounds.end())
        user.fail("unknown sound '{}'", name);
    return &sound->second;
}

std::uint8_t SoundBank::groupOf(const Cue& cue) const {
    // Without a group of its own, a cue for "birds/owl" looks for the group "birds"; if that is
    // the second group, the result is 2.
    const auto group = std::ranges::find(mGroups, cue.group.empty() ? folderOf(cue.sound) : cue.group);
    if (group != mGroups.end())
        return static_cast<std::uint8_t>(group - mGroups.begin() + 1);
    if (!cue.group.empty())
        cue.source.fail("unknown sound group '{}'", cue.group);
    return 0;
}

void SoundBank::write(ByteWriter& out) const {
    for (const auto& [name, sound] : mSounds)
        putSized(put(out, Command::DefineSound).text(name.substr(mPack.size() + 1)).s16(sound.id), sound.mp3);
}

} // namespace q3::standin
