/*
 * Turns the running game into one line of JSON text. The full report reads `global()`, `states()`
 * and `engine()` at the moment of the call, so it needs a living game; its caller hands in only
 * the errors, the fallbacks and the cost. The report for a failed start asks none of them and
 * carries just the one error.
 */
#include "drive/Report.h"

#include "drive/FrameCost.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/gnome/Skritek.h"
#include "state/RecordValues.h"
#include "state/States.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace q3 {

namespace {

using Json = nlohmann::ordered_json;

Json records() {
    Json json = Json::object();
    for (const RecordValues& record : recordValues(states()))
        for (const NamedValue& field : record.fields)
            std::visit([&](const auto& value) { json[record.name][field.name] = value; }, field.value);
    return json;
}

// -1 stands both for no scene and for a scene without the gnome.
int waypoint() {
    const Ref<Scene>& scene = global().currentScene();
    return scene && scene->animSkret() ? scene->animSkret()->WPCurrentId() : -1;
}

double peakMemoryMb() {
    // Linux counts `ru_maxrss` in kilobytes: 204800 gives 200.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Names come from data files and the command line, so they need not be UTF-8.
std::string text(const Json& json) {
    // With the default handler, a byte that is not UTF-8 would make `dump` throw and lose the
    // whole report.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string jsonReport(const std::vector<std::string>& errors, const std::vector<std::string>& fallbacks,
                       const FrameCost& cost) {
    return text({
        {"level", global().currentLevel()},
        {"frame", engine().frame()},
        {"waypoint", waypoint()},
        {"items", states().items},
        {"achievements", states().achievements},
        {"hotspots", enabledHotspots()},
        {"states", records()},
        {"errors", errors},
        {"fallbacks", fallbacks},
        {"peakMemoryMb", peakMemoryMb()},
        {"cost",
         {{"logicMs", cost.logicMs},
          {"drawListMs", cost.drawListMs},
          {"drawCalls", cost.drawCalls},
          {"allocations", cost.allocations},
          {"allocationsOutsideLabels", cost.allocationsOutsideLabels}}},
    });
}

std::string jsonReport(const std::string& startupError) {
    return text({{"errors", Json::array({startupError})}});
}

} // namespace q3
