/*
 * Picks the step that follows an ended segment, and holds the steps that the link tables share.
 * goesOn() and vanishes() return Stop, so that the caller does not start the idle over what they
 * have just set.
 */
#include "scenes/home/houbar/cards/Chains.h"

namespace q3::houbar {

Then followChain(Slot card, Label ended) {
    for (const auto links : {animalLinks(), peopleLinks(), placeLinks()})
        for (const Link& link : links)
            if (link.ended == ended)
                return link.follow(card);
    return Then::Resume;
}

Then goesOn(Slot card, Label segment, Label thenIdle) {
    card.plays(segment, thenIdle);
    return Then::Stop;
}

Then vanishes(Slot card, Label hiddenIdle) {
    card.restsAt(hiddenIdle);
    return Then::Stop;
}

void cross(Slot card, const Crossing& figure) {
    // An empty mushroomAfter keeps the mushroom's idle: kMoose leaves it as it was, while
    // kDazedMoose turns it to lMimo.
    if (card.is(kOhen))
        card.plays(figure.fire);
    else if (card.is(kRybnik))
        card.plays(figure.pond);
    else if (card.is(kMuchomurka))
        card.plays(card.isAt(lMimo) ? figure.mushroomGone : figure.mushroom, figure.mushroomAfter);
}

void huntersComeHome(Slot card) {
    if (card.is(kLovci))
        card.plays(lLovciNavrat, lLovciStoji);
}

} // namespace q3::houbar
