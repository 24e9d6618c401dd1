#pragma once

namespace q3 {

class AudioDevice;
class Clock;
class DataFolder;
class Gpu;
class StorageFolder;
class Window;
class Workers;

/// Everything that the game takes from the machine, each behind an interface. Headless play swaps these
/// and runs the same game. The owner keeps them alive for longer than the engine.
struct Platform {
    const DataFolder& data;
    StorageFolder& storage;
    Clock& clock;
    Window& window;
    Gpu& gpu;
    Workers& workers;
    AudioDevice& audio;
};

} // namespace q3
