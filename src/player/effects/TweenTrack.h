#pragma once

#include <map>

namespace kalvo {

// One number of one target, moved by tweens that are placed at frames. Its value depends on the
// frame alone, so it can be sought in both directions.
class TweenTrack {
public:
    explicit TweenTrack(double initial = 0) : m_initial(initial) {}

    // Moves evenly from the value at that frame to `end`; with a duration of 0, at once. A tween that
    // starts while another runs takes over from it.
    void add(int frame, double duration, double end);
    double at(int frame) const;

private:
    struct Tween {
        double duration;
        double end;
    };

    double m_initial;
    std::multimap<int, Tween> m_tweens;  // by frame, then in the order of adding
};

}  // namespace kalvo
