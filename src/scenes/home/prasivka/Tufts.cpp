/*
 * Plants the tufts in whichever layer asks for them and makes each puff on release, with a sound
 * of varying volume for all but number 9.
 */
#include "scenes/home/prasivka/Tufts.h"

#include "scenes/kit/Kit.h"

namespace q3::prasivka {

namespace {

constexpr int kSilentTuft = 9;

void onTrsPressed(TimelineMovie& tuft, int number) {
    // A tuft still puffing ignores the touch, so neither clip nor sound starts over.
    if (tuft.isPlaying())
        return;
    tuft.play();
    if (number != kSilentTuft)
        sounds().playSoundVariation("Prasivka/PrasivkaMalaPuf01v", 6, rng().between(0.6, 1));
}

} // namespace

void Tufts::plant(Container& layer, std::initializer_list<int> numbers) {
    for (const int number : numbers)
        addTrs(layer, number);
}

void Tufts::addTrs(Container& layer, int number) {
    // One name serves for both clip and hotspot: number 4 is "Trs4" in each.
    const std::string name = fmt::format("Trs{}", number);
    const auto tuft = assets().getMovie(name);
    layer.addChild(tuft);
    onRelease(name, [tuft, number] { onTrsPressed(*tuft, number); });
}

} // namespace q3::prasivka
