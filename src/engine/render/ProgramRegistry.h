#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/Program.h"

namespace q3 {

/// The compiled programs, by name.
class ProgramRegistry {
public:
    explicit ProgramRegistry(Gpu& gpu) : mGpu(gpu) {}

    /// Compiles the program unless the present context has one of that name.
    const GpuProgram& get(const Program& program) {
        auto found = mPrograms.find(program.name);
        if (found == mPrograms.end() || found->second->lost())
            found = mPrograms.insert_or_assign(std::string(program.name), mGpu.createProgram(program.source))
                        .first;
        return *found->second;
    }

private:
    Gpu& mGpu;
    StringMap<std::unique_ptr<GpuProgram>> mPrograms;
};

} // namespace q3
