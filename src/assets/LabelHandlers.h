#pragma once

namespace q3 {

/// How many label handlers this thread is inside. A measurement tells their work from the frame's own by it.
inline thread_local int tLabelHandlersRunning = 0;

/// Counts a label handler for as long as it runs.
class LabelHandlerRunning {
public:
    LabelHandlerRunning() { ++tLabelHandlersRunning; }
    ~LabelHandlerRunning() { --tLabelHandlersRunning; }
    LabelHandlerRunning(const LabelHandlerRunning&) = delete;
    LabelHandlerRunning& operator=(const LabelHandlerRunning&) = delete;
};

} // namespace q3
