#pragma once

#include <QRandomGenerator>

#include "platform/Service.h"

namespace kalvo {

// The source of all chance. Rules take it as an argument; tests seed it or override next().
class Random : public Service<Random> {
public:
    explicit Random(quint32 seed) : m_generator(seed) {}

    static Random& standard() {
        static Random random(QRandomGenerator::system()->generate());
        return random;
    }

    // Uniform in [0, 1).
    virtual double next() { return m_generator.generateDouble(); }
    // The whole part of next() × bound.
    int below(qsizetype bound) { return int(next() * double(bound)); }

private:
    QRandomGenerator m_generator;
};

}  // namespace kalvo
