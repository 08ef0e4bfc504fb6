#pragma once

#include <QString>
#include <vector>

namespace kalvo {

// A node of a tree list. Ids are unique within a tree; `href` is the list's user's to interpret.
struct MyObj {
    QString id;
    QString name;
    QString href;
    std::vector<MyObj> children;
};

}  // namespace kalvo
