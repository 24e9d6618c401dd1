#pragma once

#include "platform/Gpu.h"

#include <string>
#include <vector>

namespace q3 {

class GlProgram final : public GpuProgram {
public:
    GlProgram(Gpu& gpu, const ProgramSource& source);
    ~GlProgram() override;

    /// `projection` is the two rows of the map from the mesh's space to clip space.
    void use(const DrawCall& call, const std::array<float, 6>& projection) const;

private:
    struct Slot {
        std::string name;
        int location;
        unsigned type;
    };

    void findUniforms();
    void set(const Uniform& uniform) const;

    unsigned mName;
    int mProjection = -1;
    int mColorScale = -1;
    int mColorOffset = -1;
    std::vector<Slot> mSlots;
};

} // namespace q3
