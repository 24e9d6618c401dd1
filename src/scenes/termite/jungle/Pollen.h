#pragma once

namespace q3::jungle {

/// The pollen that the wasp carries, counted in whole tenths so that its sips add up exactly. A first load
/// makes it leave the flower it sipped at, a full one makes it fly home, and a full load gathered at two
/// flowers pollinates the second.
class Pollen {
public:
    /// What a short sip ("Sos2") has made of the load.
    enum class Load { Partial, First, Full };

    [[nodiscard]] int tenths() const { return mTenths; }
    /// How much of the pollen on the wasp shows.
    [[nodiscard]] double alpha() const { return mTenths / 10.0; }
    [[nodiscard]] bool full() const { return mTenths >= kFull; }
    /// The flower that the first load came from; 0 for none.
    [[nodiscard]] int source() const { return mSource; }

    /// A long sip ("Sos"), taken only while the load is not yet full. Says whether it was taken.
    bool sip();
    /// A short sip at that flower, always taken.
    Load lick(int flower);
    /// A full load that it carries from that flower pollinates it when it came from the other one.
    [[nodiscard]] bool pollinates(int flower) const { return full() && mSource != 0 && mSource != flower; }
    /// Home: nothing is carried and nothing was taken from a flower.
    void empty();

private:
    static constexpr int kSip = 2;
    static constexpr int kLick = 1;
    static constexpr int kFirstLoad = 6;
    static constexpr int kFull = 10;

    int mTenths = 0;
    int mSource = 0;
};

} // namespace q3::jungle
