#pragma once

#include <string_view>

namespace q3 {

struct GnomeParts;

/// Listening to a spirit's tune and playing it back. Each is a start animation, loops until the first
/// loop's end after the time is up, and an end animation; the scene hears of every stage.
class Flute {
public:
    explicit Flute(GnomeParts& gnome) : mGnome(gnome) {}

    /// The direction of his last playing stays: it is also the one in which he plays along.
    void release() { mSession = {.playDirection = mSession.playDirection}; }
    /// The sheet that he plays from.
    [[nodiscard]] static std::string_view sheet();

    bool goTo(int waypoint, std::string_view action);
    void play(int ms, int direction, int side);
    void listen(int direction, int side, int listenDuration, int playDuration);
    /// At the end of the current loop.
    void stopListening();
    /// At once.
    void endListening();

    // At the labels of the flute's sheets.
    void onRaising();
    void onPlayingStarted();
    void onPlayingLoopEnd();
    void onPlayingOver();
    void onListeningStarted();
    void onListeningLoopEnd();
    void onListeningOver();

private:
    /// Times are on the game's clock.
    struct Session {
        double listeningEnds = 0;
        double playingEnds = 0; ///< 0: no playing follows the listening
        int listeningDirection = 0;
        int playDirection = 0;
    };

    void raise(std::string_view animation, int side);
    void tellScene(std::string_view label);

    GnomeParts& mGnome;
    Session mSession;
};

} // namespace q3
