#pragma once

#include <QString>

// The level filter. Scenes, keywords and mini explanations carry a mark that hides them at some of
// the learner's levels "A", "B" and "C".
namespace kalvo {

// At a level that is none of the three, everything is hidden.
bool isHiddenAt(const QString& level, const QString& mark);

// The keyword panel and the quizzes also leave out what is marked "K", at every level.
bool isHiddenFromQuizAt(const QString& level, const QString& mark);

}  // namespace kalvo
