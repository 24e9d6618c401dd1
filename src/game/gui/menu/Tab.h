#pragma once

namespace q3 {

/// The menu's tabs, in the order of their buttons.
enum class Tab { Help, Achievements, Books, Load, Save, About };

} // namespace q3
